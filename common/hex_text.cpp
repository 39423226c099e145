#include "hex_text.h"

namespace common {

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";
}

std::string Hex2(unsigned value) {
    return {HexDigits[(value >> 4) & 0xF], HexDigits[value & 0xF]};
}

std::string Hex4(unsigned value) {
    std::string out;
    AppendHex4(out, value);
    return out;
}

std::string Bin14(unsigned value) {
    std::string out;
    AppendBin14(out, value);
    return out;
}

void AppendHex2(std::string& text, unsigned value) {
    const char digits[2] = {HexDigits[(value >> 4) & 0xF], HexDigits[value & 0xF]};
    text.append(digits, sizeof digits);
}

void AppendHex4(std::string& text, unsigned value) {
    char digits[4];
    for (int i = 0; i < 4; ++i)
        digits[i] = HexDigits[(value >> (12 - 4 * i)) & 0xF];
    text.append(digits, sizeof digits);
}

void AppendBin14(std::string& text, unsigned value) {
    static constexpr char Nibbles[16][5] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                            "0110", "0111", "1000", "1001", "1010", "1011",
                                            "1100", "1101", "1110", "1111"};
    text.append(Nibbles[(value >> 12) & 3] + 2, 2);
    for (int shift = 8; shift >= 0; shift -= 4) {
        text += ' ';
        text.append(Nibbles[(value >> shift) & 0xF], 4);
    }
}

} // namespace common

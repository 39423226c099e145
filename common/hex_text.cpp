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
    char bits[17];
    char* out = bits;
    for (int bit = 13; bit >= 0; --bit) {
        *out++ = ((value >> bit) & 1) ? '1' : '0';
        if (bit == 12 || bit == 8 || bit == 4) *out++ = ' ';
    }
    text.append(bits, sizeof bits);
}

} // namespace common

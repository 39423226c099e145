#include "hex_text.h"

namespace common {

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";
}

std::string Hex2(unsigned value) {
    return {HexDigits[(value >> 4) & 0xF], HexDigits[value & 0xF]};
}

std::string Hex4(unsigned value) {
    return Hex2(value >> 8) + Hex2(value);
}

std::string Bin14(unsigned value) {
    std::string out;
    out.reserve(17);
    for (int bit = 13; bit >= 0; --bit) {
        out += ((value >> bit) & 1) ? '1' : '0';
        if (bit == 12 || bit == 8 || bit == 4) out += ' ';
    }
    return out;
}

} // namespace common

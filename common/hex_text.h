// Fixed-width hexadecimal and binary forms used by listings and reassembly.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace common {

// Two upper-case hex digits of the low byte.
std::string Hex2(unsigned value);
// Four upper-case hex digits of the low 16 bits.
std::string Hex4(unsigned value);
// Bits 13..0 shaped "00 0000 0000 0000".
std::string Bin14(unsigned value);

// The same forms written at out, for writers that fill a buffer; each returns the end.
inline constexpr char HexDigits[] = "0123456789ABCDEF";
inline constexpr std::size_t Bin14Width = 17;

inline char* PutHex2(char* out, unsigned value) {
    out[0] = HexDigits[(value >> 4) & 0xF];
    out[1] = HexDigits[value & 0xF];
    return out + 2;
}

inline char* PutHex4(char* out, unsigned value) {
    PutHex2(out, value >> 8);
    return PutHex2(out + 2, value);
}

inline char* PutBin14(char* out, unsigned value) {
    static constexpr char Nibbles[16][4] = {
        {'0', '0', '0', '0'}, {'0', '0', '0', '1'}, {'0', '0', '1', '0'}, {'0', '0', '1', '1'},
        {'0', '1', '0', '0'}, {'0', '1', '0', '1'}, {'0', '1', '1', '0'}, {'0', '1', '1', '1'},
        {'1', '0', '0', '0'}, {'1', '0', '0', '1'}, {'1', '0', '1', '0'}, {'1', '0', '1', '1'},
        {'1', '1', '0', '0'}, {'1', '1', '0', '1'}, {'1', '1', '1', '0'}, {'1', '1', '1', '1'}};
    std::memcpy(out, Nibbles[(value >> 12) & 3] + 2, 2);
    out += 2;
    for (int shift = 8; shift >= 0; shift -= 4) {
        *out++ = ' ';
        std::memcpy(out, Nibbles[(value >> shift) & 0xF], 4);
        out += 4;
    }
    return out;
}

} // namespace common

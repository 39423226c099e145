// Fixed-width hexadecimal and binary forms used by listings and reassembly.
#pragma once

#include <array>
#include <cstddef>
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

namespace detail {

// "00" to "FF", so that a byte takes one copy.
inline constexpr auto HexPairs = [] {
    std::array<char, 2 * 256> pairs{};
    for (std::size_t i = 0; i < 256; ++i) {
        pairs[2 * i] = HexDigits[i >> 4];
        pairs[2 * i + 1] = HexDigits[i & 0xF];
    }
    return pairs;
}();

// The texts of the numbers below Count: their bits from topBit down as "0"s and "1"s, with a
// blank after each bit set in blanksAfter.
template <std::size_t Count, std::size_t Width>
constexpr auto BitTexts(int topBit, unsigned blanksAfter) {
    std::array<std::array<char, Width>, Count> texts{};
    for (std::size_t number = 0; number < Count; ++number) {
        std::size_t at = 0;
        for (int bit = topBit; bit >= 0; --bit) {
            texts[number][at++] = (number >> bit & 1) != 0 ? '1' : '0';
            if ((blanksAfter >> bit & 1) != 0) texts[number][at++] = ' ';
        }
    }
    return texts;
}

// The bits of a byte with a blank after the fourth: the last 9 characters of Bin14.
inline constexpr std::size_t LowBitsWidth = 9;
inline constexpr auto LowBitTexts = BitTexts<256, 16>(7, 1u << 4);
// Bits 13 to 8, with a blank after bit 12 and one at the end: the first 8.
inline constexpr std::size_t HighBitsWidth = 8;
inline constexpr auto HighBitTexts = BitTexts<64, HighBitsWidth>(5, 1u << 4 | 1u << 0);
static_assert(HighBitsWidth + LowBitsWidth == Bin14Width);

} // namespace detail

inline char* PutHex2(char* out, unsigned value) {
    std::memcpy(out, &detail::HexPairs[2 * (value & 0xFF)], 2);
    return out + 2;
}

inline char* PutHex4(char* out, unsigned value) {
    PutHex2(out, value >> 8);
    return PutHex2(out + 2, value);
}

inline char* PutBin14(char* out, unsigned value) {
    std::memcpy(out, detail::HighBitTexts[(value >> 8) & 0x3F].data(), detail::HighBitsWidth);
    std::memcpy(out + detail::HighBitsWidth, detail::LowBitTexts[value & 0xFF].data(),
                detail::LowBitsWidth);
    return out + Bin14Width;
}

} // namespace common

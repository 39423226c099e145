// Code page 437: the byte-per-character text model of the whole tool set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Unicode code points of the bytes 128 to 255.
// clang-format off
inline constexpr std::array<char32_t, 128> Cp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
// clang-format on

// Screen glyphs of the control bytes 0 to 31 (0 shows as a blank).
// clang-format off
inline constexpr std::array<char32_t, 32> Cp437Low = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
// clang-format on

// The glyph a byte shows on the screen.
constexpr char32_t Cp437Glyph(unsigned char c) {
    if (c < 32) return Cp437Low[c];
    if (c == 127) return 0x2302;
    if (c >= 128) return Cp437High[c - 128];
    return c;
}

// Text for standard output and standard error: bytes 128 to 255 become UTF-8,
// everything below passes unchanged.
std::string Cp437ToUtf8(std::string_view text);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// One character of UTF-8 text: its code point and its length in bytes. The length is 0
// where the text holds no valid UTF-8 character (a stray byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF, a sequence cut off at the end).
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos);

// The byte of a code point, searching the high half; 0 when it has none.
constexpr unsigned char Cp437FromCodePoint(char32_t codePoint) {
    if (codePoint < 128) return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < Cp437High.size(); ++i)
        if (Cp437High[i] == codePoint) return static_cast<unsigned char>(128 + i);
    return 0;
}

namespace detail {

template <std::size_t N> struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
};

template <std::size_t N> struct Cp437Text {
    std::array<char, N> bytes{};
    std::size_t size = 0;
};

template <std::size_t N> consteval Cp437Text<N> ConvertUtf8(const Utf8Literal<N>& literal) {
    Cp437Text<N> out;
    for (std::size_t i = 0; i + 1 < N;) {
        auto lead = static_cast<unsigned char>(literal.bytes[i]);
        char32_t codePoint = 0;
        std::size_t length = 1;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            codePoint = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            codePoint = lead & 0x0F;
            length = 3;
        } else {
            codePoint = lead & 0x07;
            length = 4;
        }
        for (std::size_t k = 1; k < length; ++k)
            codePoint =
                (codePoint << 6) | (static_cast<unsigned char>(literal.bytes[i + k]) & 0x3F);
        unsigned char byte = Cp437FromCodePoint(codePoint);
        if (byte == 0 && codePoint != 0) throw "character has no code page 437 form";
        out.bytes[out.size++] = static_cast<char>(byte);
        i += length;
    }
    return out;
}

template <Utf8Literal S> struct Cp437Storage {
    static constexpr Cp437Text<sizeof(S.bytes)> value = ConvertUtf8(S);
};

} // namespace detail

// "für"_cp437: a UTF-8 literal as its code-page-437 bytes, converted at compile time.
template <detail::Utf8Literal S> constexpr std::string_view operator""_cp437() {
    return {detail::Cp437Storage<S>::value.bytes.data(), detail::Cp437Storage<S>::value.size};
}

} // namespace common

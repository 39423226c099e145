#include "glyph_fallback.h"

namespace platform {

namespace {

struct Substitute {
    char32_t glyph;
    char ascii;
};

constexpr Substitute Substitutes[] = {
    {0x2500, '-'}, {0x2550, '='}, {0x2502, '|'}, {0x2551, '|'}, {0x2190, '<'}, {0x2192, '>'},
    {0x2191, '^'}, {0x2193, 'v'}, {0x2194, '-'}, {0x2195, '|'}, {0x21A8, '|'}, {0x25C4, '<'},
    {0x25BA, '>'}, {0x25B2, '^'}, {0x25BC, 'v'}, {0x25A0, '#'}, {0x25AC, '-'}, {0x2022, 'o'},
    {0x25CB, 'o'}, {0x25D8, '#'}, {0x25D9, '#'}, {0x2219, '.'}, {0x00B7, '.'}, {0x2261, '='},
    {0x00A0, ' '}, {0x263A, ':'}, {0x263B, ':'}, {0x263C, '*'}, {0x221A, 'v'}, {0x00B0, 'o'},
};

} // namespace

char AsciiFallback(char32_t glyph) {
    if (glyph < 0x80) return static_cast<char>(glyph);
    for (const auto& s : Substitutes)
        if (s.glyph == glyph) return s.ascii;
    if (glyph >= 0x2500 && glyph <= 0x257F) return '+'; // corners, tees and crossings
    if (glyph >= 0x2580 && glyph <= 0x259F) return '#'; // blocks and shades
    return '?';
}

} // namespace platform

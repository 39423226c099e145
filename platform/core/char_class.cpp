#include "char_class.h"

#include <cctype>

namespace platform {

namespace {

struct CasePair {
    unsigned char upper;
    unsigned char lower;
};
// The accented capitals of code page 437 and their small letters.
constexpr CasePair AccentedPairs[] = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
                                      {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4}};

} // namespace

bool IsWordChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x80) return std::isalnum(u) || c == '_';
    return u <= 0x9A || (u >= 0xA0 && u <= 0xA5) || u == 0xE1; // accented letters, sharp s
}

char FoldCase(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x80) return static_cast<char>(std::tolower(u));
    for (const auto& pair : AccentedPairs)
        if (pair.upper == u) return static_cast<char>(pair.lower);
    return c;
}

char FoldAsciiCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace platform

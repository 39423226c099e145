#include "keys.h"

#include <cctype>
#include <cstring>

namespace platform {

namespace {

// Scan codes of the letters A to Z, and of the digits 1..9, 0.
constexpr std::uint8_t LetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                         0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                         0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

struct Punctuation {
    char c;
    std::uint8_t scan;
};
constexpr Punctuation PunctuationScan[] = {
    {'!', 0x02}, {'@', 0x03}, {'#', 0x04}, {'$', 0x05},  {'%', 0x06}, {'^', 0x07}, {'&', 0x08},
    {'*', 0x09}, {'(', 0x0A}, {')', 0x0B}, {'-', 0x0C},  {'_', 0x0C}, {'=', 0x0D}, {'+', 0x0D},
    {'[', 0x1A}, {'{', 0x1A}, {']', 0x1B}, {'}', 0x1B},  {';', 0x27}, {':', 0x27}, {'\'', 0x28},
    {'"', 0x28}, {'`', 0x29}, {'~', 0x29}, {'\\', 0x2B}, {'|', 0x2B}, {',', 0x33}, {'<', 0x33},
    {'.', 0x34}, {'>', 0x34}, {'/', 0x35}, {'?', 0x35},  {' ', 0x39}};

} // namespace

std::uint8_t ScanCodeOf(char c) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return LetterScan[std::toupper(u) - 'A'];
    if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(0x02 + (c - '1'));
    if (c == '0') return 0x0B;
    for (const auto& p : PunctuationScan)
        if (p.c == c) return p.scan;
    return 0;
}

KeyCode CharKey(char c) {
    return static_cast<KeyCode>((ScanCodeOf(c) << 8) | static_cast<unsigned char>(c));
}

KeyCode CtrlLetterKey(char letter) {
    auto u = static_cast<unsigned char>(letter);
    if (!std::isalpha(u)) return kbNoKey;
    int index = std::toupper(u) - 'A';
    return static_cast<KeyCode>((LetterScan[index] << 8) | (index + 1));
}

KeyCode AltKey(char c) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return static_cast<KeyCode>(LetterScan[std::toupper(u) - 'A'] << 8);
    if (c >= '1' && c <= '9') return static_cast<KeyCode>(kbAlt1 + ((c - '1') << 8));
    if (c == '0') return kbAlt0;
    if (c == '-') return kbAltMinus;
    if (c == '=') return kbAltEqual;
    if (c == ' ') return kbAltSpace;
    return kbNoKey;
}

char AltKeyChar(KeyCode key) {
    if ((key & 0xFF) != 0) return 0;
    auto scan = static_cast<std::uint8_t>(key >> 8);
    for (int i = 0; i < 26; ++i)
        if (LetterScan[i] == scan) return static_cast<char>('A' + i);
    if (key >= kbAlt1 && key <= kbAlt9) return static_cast<char>('1' + ((key - kbAlt1) >> 8));
    if (key == kbAlt0) return '0';
    return 0;
}

} // namespace platform

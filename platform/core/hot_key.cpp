#include "platform/core/hot_key.h"

#include "platform/core/char_class.h"

namespace platform {

namespace {

// Case folded, and an umlaut to its plain letter, for keyboards that have none.
char FoldHotKey(char c) {
    c = FoldCase(c);
    switch (static_cast<unsigned char>(c)) {
    case 0x84: // ä
        return 'a';
    case 0x94: // ö
        return 'o';
    case 0x81: // ü
        return 'u';
    default:
        return c;
    }
}

} // namespace

char HotKey(std::string_view title) {
    std::size_t tilde = title.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= title.size()) return 0;
    char c = title[tilde + 1];
    return c == '~' ? char{0} : FoldHotKey(c);
}

char TypedChar(const KeyEvent& key) {
    auto c = key.CharCode();
    if (c < 0x20 || c == 0x7F) return 0;
    return FoldHotKey(static_cast<char>(c));
}

char AltChar(KeyCode key) {
    return FoldCase(AltKeyChar(key));
}

} // namespace platform

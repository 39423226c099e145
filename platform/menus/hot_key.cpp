#include "hot_key.h"

#include "platform/core/char_class.h"

namespace platform {

char HotChar(std::string_view text) {
    auto tilde = text.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
    return FoldCase(text[tilde + 1]);
}

char TypedChar(const KeyEvent& key) {
    auto c = key.CharCode();
    if (c < 0x20 || c == 0x7F) return 0;
    return FoldCase(static_cast<char>(c));
}

char AltChar(KeyCode key) {
    return FoldCase(AltKeyChar(key));
}

} // namespace platform

#include "platform/core/hot_key.h"

#include "platform/core/char_class.h"

namespace platform {

char HotKey(std::string_view title) {
    std::size_t tilde = title.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= title.size()) return 0;
    char c = title[tilde + 1];
    return c == '~' ? char{0} : FoldCase(c);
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

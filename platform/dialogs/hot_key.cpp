#include "platform/dialogs/hot_key.h"

#include <cctype>

namespace platform {

char HotKey(std::string_view title) {
    std::size_t tilde = title.find('~');
    if (tilde == std::string_view::npos || tilde + 1 >= title.size()) return 0;
    char c = title[tilde + 1];
    if (c == '~') return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace platform

// Shortcut letters of ~tilde~ titles, and the views that answer to them inside a dialog.
#pragma once

#include <string_view>

namespace platform {

// The upper-case character between the first pair of tildes, 0 when there is none.
char HotKey(std::string_view title);

// A control with shortcut letters (buttons, labels, clusters). The dialog offers it an
// Alt+letter before the focused control sees the key, and a letter alone after the focused
// control left it.
class ShortcutTarget {
public:
    virtual ~ShortcutTarget() = default;
    // Carries out the shortcut for an upper-case letter; false when the control has none.
    virtual bool TakeShortcut(char letter) = 0;
};

} // namespace platform

// The views that answer to shortcut letters inside a dialog.
#pragma once

#include "platform/core/hot_key.h"

namespace platform {

// A control with shortcut letters (buttons, labels, clusters). The dialog offers it an
// Alt+letter before the focused control sees the key, and a letter alone after the focused
// control left it.
class ShortcutTarget {
public:
    virtual ~ShortcutTarget() = default;
    // Carries out the shortcut for a case-folded letter (see HotKey); false when the control
    // has none.
    virtual bool TakeShortcut(char letter) = 0;
};

} // namespace platform

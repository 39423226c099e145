// The highlighted letters of menu texts, and the letters keys carry.
#pragma once

#include "platform/core/event.h"

#include <string_view>

namespace platform {

// The character after the first '~' of a text, case folded; 0 when there is none.
char HotChar(std::string_view text);
// The character a plain key press types, case folded; 0 for keys that type none.
char TypedChar(const KeyEvent& key);
// The letter or digit of an Alt key, case folded; 0 for other keys.
char AltChar(KeyCode key);

} // namespace platform

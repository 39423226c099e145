// Shortcut letters: the ~tilde~ letter of a title, and the letter a key press carries, all
// folded so that they compare directly: case folded, and an umlaut taken as its plain letter
// (so "~Ü~ber" answers both keys, "ü" and "u").
#pragma once

#include "platform/core/event.h"

#include <string_view>

namespace platform {

// The character between the first pair of tildes, case folded; 0 when there is none.
char HotKey(std::string_view title);
// The character a plain key press types, case folded; 0 for keys that type none.
char TypedChar(const KeyEvent& key);
// The letter or digit of an Alt key, case folded; 0 for other keys.
char AltChar(KeyCode key);

} // namespace platform

// The editor's key map: single keys, and the keys after the prefixes Ctrl-Q and Ctrl-K.
#pragma once

#include "platform/core/keys.h"

#include <cstdint>

namespace platform {

enum class KeyPrefix : std::uint8_t { None, CtrlQ, CtrlK };

// The prefix a single key starts; None for any other key.
KeyPrefix PrefixOf(KeyCode key);
// The command of a key, read in the table of the prefix before it; 0 for none.
// After a prefix a letter counts in either case and with or without Ctrl.
std::uint16_t EditorKeyCommand(KeyPrefix prefix, KeyCode key);

} // namespace platform

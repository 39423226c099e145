// Broadcasts of the dialog controls (infoPtr: the view that sends them).
#pragma once

#include <cstdint>

namespace platform {

enum : std::uint16_t {
    cmListItemFocused = 70,  // a list viewer's focused item changed
    cmListItemSelected = 71, // a list viewer's item was chosen (Enter, Space, double click)
};

} // namespace platform

// Mouse reports of the terminal (xterm's SGR form) turned into mouse events.
#pragma once

#include "platform/core/event.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// One report: xterm's button code (low two bits the button, 4 Shift, 8 Alt, 16 Ctrl,
// 32 motion, 64 wheel), the cell counted from 0, and whether it was a release.
struct MouseReport {
    int code = 0;
    Point where;
    bool release = false;
};

// The part after "ESC [ <": "code;column;row" and M (press, motion) or m (release).
std::optional<MouseReport> ParseSgrMouse(std::string_view body);

// The event of a report; buttonsHeld follows presses and releases. False for reports
// that make no event (motion with no button held, buttons beyond the third). A press
// carries the buttons now held, a release the button let go.
bool MouseReportEvent(const MouseReport& report, std::uint8_t& buttonsHeld, Event& event);

} // namespace platform

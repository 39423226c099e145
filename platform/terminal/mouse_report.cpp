#include "mouse_report.h"

namespace platform {

namespace {

constexpr std::uint8_t ButtonBits[3] = {mbLeftButton, mbMiddleButton, mbRightButton};

std::uint8_t ShiftStateOfCode(int code) {
    std::uint8_t state = 0;
    if (code & 4) state |= kbLeftShift;
    if (code & 8) state |= kbAltShift;
    if (code & 16) state |= kbCtrlShift;
    return state;
}

} // namespace

std::optional<MouseReport> ParseSgrMouse(std::string_view body) {
    int numbers[3] = {0, 0, 0};
    int index = 0;
    bool digits = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            numbers[index] = numbers[index] * 10 + (c - '0');
            if (numbers[index] > 100000) return std::nullopt;
            digits = true;
        } else if (c == ';' && digits && index < 2) {
            ++index;
            digits = false;
        } else if ((c == 'M' || c == 'm') && digits && index == 2 && i + 1 == body.size()) {
            if (numbers[1] < 1 || numbers[2] < 1) return std::nullopt;
            return MouseReport{numbers[0], {numbers[1] - 1, numbers[2] - 1}, c == 'm'};
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool MouseReportEvent(const MouseReport& report, std::uint8_t& buttonsHeld, Event& event) {
    int button = report.code & 3;
    event = Event{};
    event.mouse.where = report.where;
    event.mouse.shiftState = ShiftStateOfCode(report.code);
    if (report.code & 128) return false;
    if (report.code & 64) {
        if (button > 1 || report.release) return false;
        event.what = evMouseWheel;
        event.mouse.wheel = button == 0 ? mwUp : mwDown;
        event.mouse.buttons = buttonsHeld;
        return true;
    }
    if (report.code & 32) {
        if (buttonsHeld == 0) return false;
        event.what = evMouseMove;
        event.mouse.buttons = buttonsHeld;
        return true;
    }
    if (button == 3) return false; // the old release form carries no button
    if (report.release) {
        buttonsHeld &= ~ButtonBits[button];
        event.what = evMouseUp;
    } else {
        buttonsHeld |= ButtonBits[button];
        event.what = evMouseDown;
    }
    event.mouse.buttons = report.release ? ButtonBits[button] : buttonsHeld;
    return true;
}

} // namespace platform

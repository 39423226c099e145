// Keys, mouse and size changes of the terminal as framework events.
#pragma once

#include "key_table.h"
#include "ncurses_screen.h"
#include "platform/screen/backend.h"

#include <chrono>
#include <cstdint>

namespace platform {

struct MouseReport;

class NcursesInput : public InputSource {
public:
    // The screen has set the terminal up; the keys are learnt from its description.
    explicit NcursesInput(const NcursesScreen& screen);

    bool Poll(Event& event, int timeoutMs) override;

private:
    // One event from what the terminal sent, or false for input that makes none.
    bool Translate(int result, wint_t ch, Event& event);
    bool ReadSgrMouse(Event& event);
    bool CursesMouse(Event& event);
    bool TakeMouseReport(const MouseReport& report, Event& event);

    KeyMap keys_;
    bool metaBit_ = false;
    int sgrMouseCode_ = 0;
    std::uint8_t buttonsHeld_ = 0;
    Point lastMouse_;
    Point lastDownWhere_;
    std::uint8_t lastDownButtons_ = 0;
    std::chrono::steady_clock::time_point lastDown_;
};

} // namespace platform

// The debugger's settings in ZORBIN.CFG: the simulated clock and whether runs keep to it.
#pragma once

#include <string>

namespace ide {

struct DebugSettings {
    double ClockHz = 4'000'000.0;
    bool RealTime = false;
};

// Reads the keys that are there; missing ones keep the defaults (nothing is added).
DebugSettings LoadDebugSettings();
// Writes both keys.
void StoreDebugSettings(const DebugSettings& settings);

// A clock frequency in whole hertz, up to 20 MHz; 0 when the text is none.
double ParseClockHertz(const std::string& text);

} // namespace ide

// Broadcasts from a calculator's buttons to its display (infoPtr: the pressing button).
// Entered in ide/app/command_registry.cpp with the IDE's numbers.
#pragma once

#include <cstdint>

namespace ide::calc {

enum : std::uint16_t {
    cmCalcKey = 100,   // PressKey with the first character of the button's title
    cmCalcHex = 101,   // switch to base 16
    cmCalcDec = 102,   // switch to base 10
    cmCalcClear = 103, // PressKey with the clear character
};

} // namespace ide::calc

// The IDE's command numbers; the framework's own keep theirs (platform/core/commands.h).
// Each new number is entered in ide/app/command_registry.cpp, which checks that none collide.
#pragma once

#include <cstdint>

namespace ide {

enum : std::uint16_t {
    cmIdeGotoError = 85, // broadcast: infoPoint is the position (column, line)
    cmIdeOpen = 100,
    cmIdeNew = 101,
    cmIdeChangeDir = 102,
    cmIdeShell = 103,
    cmIdeCalculator = 104,
    cmIdeClipboard = 105,
    cmIdeAssemble = 106,
    cmIdeRunProgrammer = 108,
    cmIdeOptions = 109,
    cmIdeKeyHelp = 110,
    cmIdeVideo80x25 = 111,
    cmIdeVideoHigh = 112,
    cmIdeVideoSpecial = 113,
    cmIdeAbout = 114,
    cmIdePrintList = 115,
    // The Debug menu's commands: 120 to 131, without a gap.
    cmIdeDebugRun = 120,
    cmIdeDebugStepOver = 121,
    cmIdeDebugStepInto = 122,
    cmIdeDebugRunToCursor = 123,
    cmIdeDebugToggleBreakpoint = 124,
    cmIdeDebugReset = 125,
    cmIdeDebugRegisters = 126,
    cmIdeDebugRam = 127,
    cmIdeDebugPins = 128,
    cmIdeDebugWatches = 129,
    cmIdeDebugStop = 130,
    cmIdeDebugOptions = 131,
};
inline constexpr std::uint16_t FirstDebugCommand = cmIdeDebugRun;
inline constexpr std::uint16_t LastDebugCommand = cmIdeDebugOptions;

} // namespace ide

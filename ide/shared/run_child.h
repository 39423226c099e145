// A child program run with the terminal handed over to it.
#pragma once

#include "ide/shared/ide_shell.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ide {

// The exit code of a child that never ran; no real exit code has this value.
inline constexpr std::uint16_t ChildNotStarted = 0xFFFF;

// What becomes of a child's output on the terminal when it ends with a non-zero status.
enum class FailedOutput { Left, KeptUntilKey };

// Suspends the screen, writes textFirst (if any) to standard output, runs the program (no
// shell, no search path) with the arguments and takes the screen back, fully redrawn.
// Returns the exit code: status in the low byte, 1 in the high byte for an end by a signal.
// A program that exists but cannot be started is reported in an error box.
std::uint16_t RunChild(IdeShell& app, const std::string& program,
                       const std::vector<std::string>& arguments, std::string_view textFirst,
                       FailedOutput failedOutput = FailedOutput::Left);

} // namespace ide

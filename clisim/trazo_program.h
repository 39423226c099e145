// The program trazo: loads a HEX file, runs the machine as the options say, reports.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace clisim {

inline constexpr int ExitStopped = 0;     // stopped by --cycles or --until
inline constexpr int ExitBadHexFile = 1;  // missing or faulty HEX file
inline constexpr int ExitNotReached = 2;  // --until not reached within --cycles
inline constexpr int ExitUsageError = 64; // the command line is wrong

// trazo with the arguments after its name: results on out, messages on err, both as UTF-8.
// Throws common::IoFailure when the VCD file cannot be written.
int RunTrazo(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace clisim

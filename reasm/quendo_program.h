// The program quendo: names, loading, outputs, messages and exit status.
#pragma once

namespace reasm {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitNotFound = 1;
inline constexpr int ExitHexError = 99;

int RunQuendo(int argc, char** argv);

} // namespace reasm

// The report of an input/output failure that ends a command-line program.
#pragma once

#include <string_view>

namespace common {

// Prints "Runtime error N: NAME: TEXT" on standard error and ends with status N.
[[noreturn]] void RunTimeError(int errorNumber, std::string_view fileName);

} // namespace common

// The report of an input/output failure that ends a command-line program.
#pragma once

#include <string>
#include <string_view>

namespace common {

// An input/output failure that a library reports to its program, whose main ends with
// RunTimeError.
struct IoFailure {
    int ErrorNumber;
    std::string FileName;
};

// Prints "Runtime error N: NAME: TEXT" on standard error (NAME as its bytes) and ends with
// status N.
[[noreturn]] void RunTimeError(int errorNumber, std::string_view fileName);

} // namespace common

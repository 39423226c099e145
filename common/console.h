// Standard input and output of the command-line programs.
#pragma once

#include <string>
#include <string_view>

namespace common {

// Writes the text (code page 437, shown as UTF-8); a failure ends the program.
void ConsoleWrite(std::string_view text);
// The same, followed by CR LF.
void ConsoleWriteLine(std::string_view text = {});
// Reads one line of standard input without its end, at most 255 characters kept.
std::string ConsoleReadLine();

} // namespace common

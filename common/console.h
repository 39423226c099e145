// Standard input and output of the command-line programs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace common {

// Writes the text (code page 437, shown as UTF-8); a failure is thrown as IoFailure.
void ConsoleWrite(std::string_view text);
// The same, followed by CR LF.
void ConsoleWriteLine(std::string_view text = {});

// One piece of a line: code-page-437 text, or a file name, whose bytes pass unchanged
// (a name is the operating system's bytes, never code page 437).
class ConsolePiece {
public:
    ConsolePiece(const char* text) : bytes_(text) {}
    ConsolePiece(std::string_view text) : bytes_(text) {}
    ConsolePiece(const std::string& text) : bytes_(text) {}

    friend ConsolePiece FileName(std::string_view name);
    std::string Shown() const;

private:
    std::string_view bytes_;
    bool isName_ = false;
};

// A file name as a piece of a line.
ConsolePiece FileName(std::string_view name);

// Writes the pieces one after the other, then CR LF.
void ConsoleWriteLine(std::initializer_list<ConsolePiece> pieces);

// Reads one line of standard input without its end, at most 255 characters kept.
std::string ConsoleReadLine();

} // namespace common

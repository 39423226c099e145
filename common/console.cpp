#include "console.h"

#include "cp437.h"
#include "dos_text_file.h"
#include "run_time_error.h"

#include <cerrno>
#include <cstdio>

namespace common {

namespace {

void WriteBytes(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0)
        throw IoFailure{errno ? errno : EIO, "standard output"};
}

} // namespace

void ConsoleWrite(std::string_view text) {
    WriteBytes(Cp437ToUtf8(text));
}

void ConsoleWriteLine(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    ConsoleWrite(line);
}

std::string ConsolePiece::Shown() const {
    return isName_ ? std::string(bytes_) : Cp437ToUtf8(bytes_);
}

ConsolePiece FileName(std::string_view name) {
    ConsolePiece piece(name);
    piece.isName_ = true;
    return piece;
}

void ConsoleWriteLine(std::initializer_list<ConsolePiece> pieces) {
    std::string line;
    for (const ConsolePiece& piece : pieces)
        line += piece.Shown();
    WriteBytes(line + "\r\n");
}

std::string ConsoleReadLine() {
    std::string line;
    for (;;) {
        int c = std::getchar();
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            int next = std::getchar();
            if (next != '\n' && next != EOF) std::ungetc(next, stdin);
            break;
        }
        if (line.size() < MaxLineLength) line += static_cast<char>(c);
    }
    return line;
}

} // namespace common

// Loading an Intel HEX file into the program-memory image, leniently.
#pragma once

#include "common/dos_text_file.h"
#include "reasm/program_memory.h"

#include <string>
#include <string_view>

namespace reasm {

// An error in the HEX text: the offending line and the message.
struct HexError {
    std::string HexLine;
    std::string Message;
};

// Loads one line; true when it is an end record. Throws HexError.
bool LoadHexLine(std::string_view hexLine, ProgramMemory& memory);

// Loads the open file up to its end or its first end record. Throws HexError;
// a read failure ends the program with the run-time error report.
void LoadHexFile(common::DosTextReader& hexFile, ProgramMemory& memory);

} // namespace reasm

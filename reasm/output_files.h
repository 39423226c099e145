// The outputs of a reassembly: the ".RAX" text and the ".RBX" image.
#pragma once

#include "reasm/program_memory.h"

#include <string>

namespace reasm {

// The reassembly text: an ORG block before each run of used words, one numbered
// line per used word, every line ended by CR LF.
std::string ReassemblyText(const ProgramMemory& memory);

// Writes both files (an existing file is replaced); throws common::IoFailure when
// creating, writing or closing one fails.
void WriteOutputFiles(const ProgramMemory& memory, const std::string& reassemblyName,
                      const std::string& imageName);

} // namespace reasm

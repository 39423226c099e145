// A loaded HEX image as the simulator takes it.
#pragma once

#include "reasm/program_memory.h"
#include "sim/program.h"

#include <cstdint>

namespace simhost {

struct LoadedProgram {
    sim::Program Program;
    std::uint16_t Config;
};

// The program-memory words the image holds, 14 bits each, marked present; every other word
// stays erased (3FFFH). The configuration word is the one at 2007H, or erased.
LoadedProgram ProgramOfImage(const reasm::ProgramMemory& memory);

} // namespace simhost

#include "simhost/loaded_program.h"

#include "reasm/hex_loader.h"

namespace simhost {

LoadedProgram ProgramOfImage(const reasm::ProgramMemory& memory) {
    LoadedProgram loaded{{}, reasm::ConfigurationWord(memory)};
    for (std::size_t address = 0; address < sim::ProgramSize; ++address) {
        if (!memory.WordUsed[address]) continue;
        loaded.Program.Words[address] = memory.Word(address) & sim::ErasedWord;
        loaded.Program.Present.set(address);
    }
    return loaded;
}

} // namespace simhost

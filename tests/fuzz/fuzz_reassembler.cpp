// Arbitrary bytes as a HEX file through quendo's loader, the decoder and both output files.
#include "common/dos_text_file.h"
#include "reasm/hex_loader.h"
#include "reasm/output_files.h"
#include "reasm/program_memory.h"
#include "tests/fuzz/temp_directory.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InTempDirectory inTemp;
    std::FILE* file = std::fopen("IN.HEX", "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    reasm::ProgramMemory memory;
    common::DosTextReader reader;
    if (!common::OpenForRead(reader, "IN.HEX")) std::abort();
    try {
        reasm::LoadHexFile(reader, memory);
    } catch (const reasm::HexError& error) {
        if (error.Message.empty()) __builtin_trap();
        return 0;
    }
    reader.Close();

    std::string text = reasm::ReassemblyText(memory);
    if (!text.empty() && !text.ends_with("\r\n")) __builtin_trap();
    reasm::WriteOutputFiles(memory, "IN.RAX", "IN.RBX");
    if (std::filesystem::file_size("IN.RBX") != reasm::ImageSize) __builtin_trap();
    if (std::filesystem::file_size("IN.RAX") != text.size()) __builtin_trap();
    return 0;
}

// Loading an Intel HEX file into the program-memory image: leniently as the reassembler
// reads it, or as the device takes it.
#pragma once

#include "common/dos_text_file.h"
#include "reasm/program_memory.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace reasm {

// An error in the HEX text: the offending line and the message.
struct HexError {
    std::string HexLine;
    std::string Message;
};

// Loads one line; true when it is an end record. Every other record type is data.
// Throws HexError.
bool LoadHexLine(std::string_view hexLine, ProgramMemory& memory);

// Loads the open file up to its end or its first end record. Throws HexError, and
// common::IoFailure when reading fails.
void LoadHexFile(common::DosTextReader& hexFile, ProgramMemory& memory);

// The device's words beyond program memory, as other PIC assemblers place them.
inline constexpr std::uint32_t LastProgramWord = 0x03FF;
inline constexpr std::uint32_t FirstIdWord = 0x2000;
inline constexpr std::uint32_t IdWordCount = 4;
inline constexpr std::uint32_t ConfigurationWordAddress = 0x2007;
inline constexpr std::uint16_t ErasedConfigurationWord = 0x3FFF;

// The HEX file as the device takes it: data records, the end record and the extended
// segment and linear address records (whose base holds for the lines that follow); the
// start address records are skipped and other record types refused. A byte may fall
// only into program memory, the ID words or the configuration word.
class DeviceHexLoader {
public:
    // Loads one line; true when it is an end record. Throws HexError.
    bool LoadLine(std::string_view hexLine, ProgramMemory& memory);

private:
    std::uint32_t addressBase_ = 0;
};

// Loads the open file as the device takes it. Throws HexError and common::IoFailure.
void LoadDeviceHexFile(common::DosTextReader& hexFile, ProgramMemory& memory);

// The configuration word loaded at 2007H, or the erased word (all 14 bits set).
std::uint16_t ConfigurationWord(const ProgramMemory& memory);

} // namespace reasm

// The instruction table: one row per mnemonic or directive.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace asmcore {

struct InstructionEntry {
    std::string_view name;
    void (*pass1Action)();
    void (*pass2Action)();
    std::uint16_t baseCode;
    std::uint16_t wordCount;
    std::uint16_t operandCount; // ManyOperands: any number
};

// The machine instructions (their codes from the instruction set), SKIP and the
// directives, in alphabetical order.
extern const std::span<const InstructionEntry> InstructionTable;

// Looks up Mnemonic in either letter case and sets EntryIndex; false with
// "illegale Operation" when no entry has that name.
bool FindMnemonic();
// The entry at EntryIndex.
const InstructionEntry& CurrentEntry();

} // namespace asmcore

#include "isa/instruction_set.h"

#include <gtest/gtest.h>

namespace {

// Every operand value of a row decodes back to that row, and the mask leaves the
// operand bits out; the two-cycle instructions are the branches.
TEST(InstructionSet, EveryRowDecodesWithAnyOperand) {
    for (const isa::Instruction& row : isa::InstructionSet) {
        const unsigned operand = isa::OperandBits(row.form);
        EXPECT_EQ(row.mask & operand, 0u) << row.name;
        EXPECT_EQ(row.opcode & ~row.mask, 0u) << row.name;
        for (unsigned bits = 0; bits <= operand; ++bits) {
            if ((bits & operand) != bits) continue;
            const auto word = static_cast<std::uint16_t>(row.opcode | bits);
            const isa::Instruction* decoded = isa::Decode(word);
            // OPTION, SLEEP and CLRWDT sit inside TRIS's pattern, 0060H inside NOP's.
            if (row.mnemonic == isa::Mnemonic::TRIS && (bits == 0 || (bits >= 2 && bits <= 4)))
                continue;
            ASSERT_NE(decoded, nullptr) << row.name;
            EXPECT_EQ(decoded->mnemonic, row.mnemonic) << row.name << " " << std::hex << word;
        }
        const bool branch =
            row.form == isa::OperandForm::Address || row.mnemonic == isa::Mnemonic::RETURN ||
            row.mnemonic == isa::Mnemonic::RETLW || row.mnemonic == isa::Mnemonic::RETFIE;
        EXPECT_EQ(row.cycles, branch ? 2 : 1) << row.name;
    }
}

TEST(InstructionSet, ThirtyFiveAndTheTwoOfTheOlderFamily) {
    EXPECT_EQ(isa::InstructionSet.size(), 37u);
    EXPECT_EQ(isa::Lookup(isa::Mnemonic::SLEEP).opcode, 0x0063);
    EXPECT_EQ(isa::Decode(0x0001), nullptr);
    EXPECT_EQ(isa::Decode(0x3B00), nullptr);
    EXPECT_EQ(isa::Decode(0x0060)->mnemonic, isa::Mnemonic::NOP);
    EXPECT_EQ(isa::Decode(0x0066)->mnemonic, isa::Mnemonic::TRIS);
    EXPECT_EQ(isa::Decode(0xC063)->mnemonic, isa::Mnemonic::SLEEP); // bits 14, 15 ignored
}

} // namespace

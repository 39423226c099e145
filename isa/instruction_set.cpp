#include "isa/instruction_set.h"

namespace isa {

namespace {

constexpr bool InMnemonicOrder() {
    for (std::size_t i = 0; i < InstructionSet.size(); ++i)
        if (static_cast<std::size_t>(InstructionSet[i].mnemonic) != i) return false;
    return true;
}
static_assert(InMnemonicOrder());

} // namespace

// TRIS's pattern also holds NOP 0060H, OPTION, SLEEP and CLRWDT: rows before it win.
const Instruction* Decode(std::uint16_t word) {
    word &= WordMask;
    for (const Instruction& row : InstructionSet)
        if ((word & row.mask) == row.opcode) return &row;
    return nullptr;
}

} // namespace isa

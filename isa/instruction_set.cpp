#include "isa/instruction_set.h"

#include <array>

namespace isa {

namespace {

using enum Mnemonic;
using enum OperandForm;

// The masks leave out the bits that the device ignores (NOP's and CLRW's don't-cares,
// the low bit of the ADDLW/SUBLW and the two of the MOVLW/RETLW codes).
// clang-format off
constexpr Instruction Rows[] = {
    {ADDWF,  "ADDWF",  0x0700, 0x3F00, FileDest, 1},
    {ANDWF,  "ANDWF",  0x0500, 0x3F00, FileDest, 1},
    {CLRF,   "CLRF",   0x0180, 0x3F80, File,     1},
    {CLRW,   "CLRW",   0x0100, 0x3F80, None,     1},
    {COMF,   "COMF",   0x0900, 0x3F00, FileDest, 1},
    {DECF,   "DECF",   0x0300, 0x3F00, FileDest, 1},
    {DECFSZ, "DECFSZ", 0x0B00, 0x3F00, FileDest, 1},
    {INCF,   "INCF",   0x0A00, 0x3F00, FileDest, 1},
    {INCFSZ, "INCFSZ", 0x0F00, 0x3F00, FileDest, 1},
    {IORWF,  "IORWF",  0x0400, 0x3F00, FileDest, 1},
    {MOVF,   "MOVF",   0x0800, 0x3F00, FileDest, 1},
    {MOVWF,  "MOVWF",  0x0080, 0x3F80, File,     1},
    {NOP,    "NOP",    0x0000, 0x3F9F, None,     1},
    {RLF,    "RLF",    0x0D00, 0x3F00, FileDest, 1},
    {RRF,    "RRF",    0x0C00, 0x3F00, FileDest, 1},
    {SUBWF,  "SUBWF",  0x0200, 0x3F00, FileDest, 1},
    {SWAPF,  "SWAPF",  0x0E00, 0x3F00, FileDest, 1},
    {XORWF,  "XORWF",  0x0600, 0x3F00, FileDest, 1},
    {BCF,    "BCF",    0x1000, 0x3C00, FileBit,  1},
    {BSF,    "BSF",    0x1400, 0x3C00, FileBit,  1},
    {BTFSC,  "BTFSC",  0x1800, 0x3C00, FileBit,  1},
    {BTFSS,  "BTFSS",  0x1C00, 0x3C00, FileBit,  1},
    {ADDLW,  "ADDLW",  0x3E00, 0x3E00, Literal,  1},
    {ANDLW,  "ANDLW",  0x3900, 0x3F00, Literal,  1},
    {CALL,   "CALL",   0x2000, 0x3800, Address,  2},
    {CLRWDT, "CLRWDT", 0x0064, 0x3FFF, None,     1},
    {GOTO,   "GOTO",   0x2800, 0x3800, Address,  2},
    {IORLW,  "IORLW",  0x3800, 0x3F00, Literal,  1},
    {MOVLW,  "MOVLW",  0x3000, 0x3C00, Literal,  1},
    {RETFIE, "RETFIE", 0x0009, 0x3FFF, None,     2},
    {RETLW,  "RETLW",  0x3400, 0x3C00, Literal,  2},
    {RETURN, "RETURN", 0x0008, 0x3FFF, None,     2},
    {SLEEP,  "SLEEP",  0x0063, 0x3FFF, None,     1},
    {SUBLW,  "SUBLW",  0x3C00, 0x3E00, Literal,  1},
    {XORLW,  "XORLW",  0x3A00, 0x3F00, Literal,  1},
    {OPTION, "OPTION", 0x0062, 0x3FFF, None,     1},
    {TRIS,   "TRIS",   0x0060, 0x3FF8, Tris,     1},
};
// clang-format on

constexpr bool InMnemonicOrder() {
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<std::size_t>(Rows[i].mnemonic) != i) return false;
    return true;
}
static_assert(InMnemonicOrder());

} // namespace

const std::span<const Instruction> InstructionSet{Rows};

const Instruction& Lookup(Mnemonic mnemonic) {
    return Rows[static_cast<std::size_t>(mnemonic)];
}

// TRIS's pattern also holds NOP 0060H, OPTION, SLEEP and CLRWDT: rows before it win.
const Instruction* Decode(std::uint16_t word) {
    word &= WordMask;
    for (const Instruction& row : Rows)
        if ((word & row.mask) == row.opcode) return &row;
    return nullptr;
}

} // namespace isa

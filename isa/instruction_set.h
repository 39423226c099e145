// The PIC14 instruction set of the PIC16C71: one row per instruction.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace isa {

// clang-format off
enum class Mnemonic : std::uint8_t {
    ADDWF, ANDWF, CLRF, CLRW, COMF, DECF, DECFSZ, INCF, INCFSZ, IORWF, MOVF, MOVWF, NOP,
    RLF, RRF, SUBWF, SWAPF, XORWF,
    BCF, BSF, BTFSC, BTFSS,
    ADDLW, ANDLW, CALL, CLRWDT, GOTO, IORLW, MOVLW, RETFIE, RETLW, RETURN, SLEEP, SUBLW, XORLW,
    OPTION, TRIS, // kept by the device for code of the PIC16C5X family
};
// clang-format on

// Where the operand bits of a word lie.
enum class OperandForm : std::uint8_t {
    None,
    File,     // f: bits 0 to 6
    FileDest, // f, d: d in bit 7 (1 = file, 0 = W)
    FileBit,  // f, b: b in bits 7 to 9
    Literal,  // k: bits 0 to 7
    Address,  // k: bits 0 to 10
    Tris,     // port number: bits 0 to 2
};

// The bits of a word that a form's operands take.
constexpr std::uint16_t OperandBits(OperandForm form) {
    constexpr std::uint16_t Bits[] = {0, 0x7F, 0xFF, 0x3FF, 0xFF, 0x7FF, 0x7};
    return Bits[static_cast<int>(form)];
}

struct Instruction {
    Mnemonic mnemonic;
    std::string_view name;
    std::uint16_t opcode; // the word with all operand bits clear
    std::uint16_t mask;   // the bits that tell this instruction from the others
    OperandForm form;
    std::uint8_t cycles; // a taken skip adds one
};

// The masks leave out the bits that the device ignores (NOP's and CLRW's don't-cares,
// the low bit of the ADDLW/SUBLW and the two of the MOVLW/RETLW codes).
// clang-format off
inline constexpr Instruction InstructionRows[] = {
    {Mnemonic::ADDWF,    "ADDWF",  0x0700, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::ANDWF,    "ANDWF",  0x0500, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::CLRF,     "CLRF",   0x0180, 0x3F80, OperandForm::File,     1},
    {Mnemonic::CLRW,     "CLRW",   0x0100, 0x3F80, OperandForm::None,     1},
    {Mnemonic::COMF,     "COMF",   0x0900, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::DECF,     "DECF",   0x0300, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::DECFSZ,   "DECFSZ", 0x0B00, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::INCF,     "INCF",   0x0A00, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::INCFSZ,   "INCFSZ", 0x0F00, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::IORWF,    "IORWF",  0x0400, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::MOVF,     "MOVF",   0x0800, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::MOVWF,    "MOVWF",  0x0080, 0x3F80, OperandForm::File,     1},
    {Mnemonic::NOP,      "NOP",    0x0000, 0x3F9F, OperandForm::None,     1},
    {Mnemonic::RLF,      "RLF",    0x0D00, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::RRF,      "RRF",    0x0C00, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::SUBWF,    "SUBWF",  0x0200, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::SWAPF,    "SWAPF",  0x0E00, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::XORWF,    "XORWF",  0x0600, 0x3F00, OperandForm::FileDest, 1},
    {Mnemonic::BCF,      "BCF",    0x1000, 0x3C00, OperandForm::FileBit,  1},
    {Mnemonic::BSF,      "BSF",    0x1400, 0x3C00, OperandForm::FileBit,  1},
    {Mnemonic::BTFSC,    "BTFSC",  0x1800, 0x3C00, OperandForm::FileBit,  1},
    {Mnemonic::BTFSS,    "BTFSS",  0x1C00, 0x3C00, OperandForm::FileBit,  1},
    {Mnemonic::ADDLW,    "ADDLW",  0x3E00, 0x3E00, OperandForm::Literal,  1},
    {Mnemonic::ANDLW,    "ANDLW",  0x3900, 0x3F00, OperandForm::Literal,  1},
    {Mnemonic::CALL,     "CALL",   0x2000, 0x3800, OperandForm::Address,  2},
    {Mnemonic::CLRWDT,   "CLRWDT", 0x0064, 0x3FFF, OperandForm::None,     1},
    {Mnemonic::GOTO,     "GOTO",   0x2800, 0x3800, OperandForm::Address,  2},
    {Mnemonic::IORLW,    "IORLW",  0x3800, 0x3F00, OperandForm::Literal,  1},
    {Mnemonic::MOVLW,    "MOVLW",  0x3000, 0x3C00, OperandForm::Literal,  1},
    {Mnemonic::RETFIE,   "RETFIE", 0x0009, 0x3FFF, OperandForm::None,     2},
    {Mnemonic::RETLW,    "RETLW",  0x3400, 0x3C00, OperandForm::Literal,  2},
    {Mnemonic::RETURN,   "RETURN", 0x0008, 0x3FFF, OperandForm::None,     2},
    {Mnemonic::SLEEP,    "SLEEP",  0x0063, 0x3FFF, OperandForm::None,     1},
    {Mnemonic::SUBLW,    "SUBLW",  0x3C00, 0x3E00, OperandForm::Literal,  1},
    {Mnemonic::XORLW,    "XORLW",  0x3A00, 0x3F00, OperandForm::Literal,  1},
    {Mnemonic::OPTION,   "OPTION", 0x0062, 0x3FFF, OperandForm::None,     1},
    {Mnemonic::TRIS,     "TRIS",   0x0060, 0x3FF8, OperandForm::Tris,     1},
};
// clang-format on

// Every instruction, in the order of Mnemonic.
inline constexpr std::span<const Instruction> InstructionSet{InstructionRows};

constexpr std::uint16_t WordMask = 0x3FFF; // the 14 bits of a program word

constexpr const Instruction& Lookup(Mnemonic mnemonic) {
    return InstructionSet[static_cast<std::size_t>(mnemonic)];
}

// The instruction a 14-bit word encodes; nullptr for a word that is none.
const Instruction* Decode(std::uint16_t word);

// The operand fields of a word.
constexpr std::uint8_t FileOf(std::uint16_t word) {
    return static_cast<std::uint8_t>(word & 0x7F);
}
constexpr bool ToFile(std::uint16_t word) {
    return (word & 0x80) != 0;
}
constexpr std::uint8_t BitOf(std::uint16_t word) {
    return static_cast<std::uint8_t>((word >> 7) & 7);
}
constexpr std::uint8_t LiteralOf(std::uint16_t word) {
    return static_cast<std::uint8_t>(word & 0xFF);
}
constexpr std::uint16_t AddressOf(std::uint16_t word) {
    return static_cast<std::uint16_t>(word & 0x7FF);
}
constexpr std::uint8_t TrisPortOf(std::uint16_t word) {
    return static_cast<std::uint8_t>(word & 7);
}

} // namespace isa

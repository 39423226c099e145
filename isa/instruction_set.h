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

struct Instruction {
    Mnemonic mnemonic;
    std::string_view name;
    std::uint16_t opcode; // the word with all operand bits clear
    std::uint16_t mask;   // the bits that tell this instruction from the others
    OperandForm form;
    std::uint8_t cycles; // a taken skip adds one
};

// Every instruction, in the order of Mnemonic.
extern const std::span<const Instruction> InstructionSet;

constexpr std::uint16_t WordMask = 0x3FFF; // the 14 bits of a program word

const Instruction& Lookup(Mnemonic mnemonic);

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

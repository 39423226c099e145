// Small programs for the machine, written as words.
#pragma once

#include "isa/instruction_set.h"
#include "sim/machine.h"

#include <cstdint>
#include <initializer_list>

namespace simtest {

// The word of an instruction: operand is f, k or the port; second is d or b.
inline std::uint16_t Word(isa::Mnemonic mnemonic, unsigned operand = 0, unsigned second = 0) {
    const isa::Instruction& row = isa::Lookup(mnemonic);
    unsigned word = row.opcode;
    switch (row.form) {
    case isa::OperandForm::FileDest:
    case isa::OperandForm::FileBit:
        word |= (operand & 0x7F) | second << 7;
        break;
    case isa::OperandForm::None:
        break;
    default:
        word |= operand;
    }
    return static_cast<std::uint16_t>(word);
}

// The words from address 0 on.
inline sim::Program ProgramOf(std::initializer_list<std::uint16_t> words, std::uint16_t start = 0) {
    sim::Program program;
    for (std::uint16_t word : words) {
        program.Words[start] = word;
        program.Present[start] = true;
        ++start;
    }
    return program;
}

inline constexpr std::uint16_t WatchdogOff = sim::DefaultConfig & ~sim::ConfigWdte;

// File addresses used by the tests.
inline constexpr std::uint8_t TMR0 = 0x01, PCL = 0x02, STATUS = 0x03, FSR = 0x04, PORTA = 0x05,
                              PORTB = 0x06, ADCON0 = 0x08, ADRES = 0x09, PCLATH = 0x0A,
                              INTCON = 0x0B, OPTION_REG = 0x81, TRISA = 0x85, TRISB = 0x86,
                              ADCON1 = 0x88;

} // namespace simtest

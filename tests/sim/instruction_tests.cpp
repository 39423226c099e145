// Single instructions: the state before, the word, the state after and the cycles.
#include "tests/sim/machine_fixture.h"

#include <gtest/gtest.h>

namespace {

using enum isa::Mnemonic;
using simtest::STATUS;
using simtest::Word;

constexpr std::uint8_t F = 0x20; // the file register of the cases
constexpr unsigned ToF = 1, ToW = 0;
constexpr std::uint8_t C = 0x01, DC = 0x02, Z = 0x04;

struct InstructionCase {
    std::uint16_t word;
    std::uint8_t w, f, flags;                // before
    std::uint8_t wAfter, fAfter, flagsAfter; // after
    std::uint16_t pcAfter;
    unsigned cycles;
};

class SingleInstruction : public testing::TestWithParam<InstructionCase> {};

TEST_P(SingleInstruction, ChangesWhatTheDataSheetSays) {
    const InstructionCase& c = GetParam();
    sim::Machine machine(simtest::ProgramOf({c.word}), simtest::WatchdogOff);
    machine.SetW(c.w);
    machine.Poke(F, c.f);
    machine.Poke(STATUS, static_cast<std::uint8_t>(0x18 | c.flags));
    machine.Step();
    EXPECT_EQ(machine.W(), c.wAfter);
    EXPECT_EQ(machine.Peek(F), c.fAfter);
    EXPECT_EQ(machine.Peek(STATUS), 0x18 | c.flagsAfter);
    EXPECT_EQ(machine.PC(), c.pcAfter);
    EXPECT_EQ(machine.Cycles(), c.cycles);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SingleInstruction, testing::Values(
    //             word                  W     F     flags     W'    F'    flags'    PC     cycles
    InstructionCase{Word(ADDWF, F, ToF), 0x0F, 0x01, 0,        0x0F, 0x10, DC,       1,     1},
    InstructionCase{Word(ADDWF, F, ToW), 0x80, 0x80, 0,        0x00, 0x80, C | Z,    1,     1},
    InstructionCase{Word(ADDLW, 0x01),   0xFF, 0x00, 0,        0x00, 0x00, C|DC|Z,   1,     1},
    InstructionCase{Word(SUBWF, F, ToF), 0x03, 0x05, 0,        0x03, 0x02, C | DC,   1,     1},
    InstructionCase{Word(SUBWF, F, ToW), 0x05, 0x03, C|DC|Z,   0xFE, 0x03, 0,        1,     1},
    InstructionCase{Word(SUBLW, 0x10),   0x10, 0x00, 0,        0x00, 0x00, C|DC|Z,   1,     1},
    InstructionCase{Word(SUBLW, 0x10),   0x01, 0x00, 0,        0x0F, 0x00, C,        1,     1},
    InstructionCase{Word(ANDWF, F, ToW), 0x0F, 0xF0, C,        0x00, 0xF0, C | Z,    1,     1},
    InstructionCase{Word(IORWF, F, ToF), 0x05, 0x50, Z,        0x05, 0x55, 0,        1,     1},
    InstructionCase{Word(XORWF, F, ToF), 0xFF, 0xFF, 0,        0xFF, 0x00, Z,        1,     1},
    InstructionCase{Word(ANDLW, 0x0F),   0x3C, 0x00, Z,        0x0C, 0x00, 0,        1,     1},
    InstructionCase{Word(IORLW, 0x00),   0x00, 0x00, 0,        0x00, 0x00, Z,        1,     1},
    InstructionCase{Word(XORLW, 0xFF),   0x0F, 0x00, 0,        0xF0, 0x00, 0,        1,     1},
    InstructionCase{Word(MOVLW, 0x42),   0x00, 0x00, C|DC|Z,   0x42, 0x00, C|DC|Z,   1,     1},
    InstructionCase{Word(MOVF, F, ToW),  0x33, 0x00, 0,        0x00, 0x00, Z,        1,     1},
    InstructionCase{Word(MOVF, F, ToF),  0x33, 0x12, Z,        0x33, 0x12, 0,        1,     1},
    InstructionCase{Word(MOVWF, F),      0x99, 0x00, 0,        0x99, 0x99, 0,        1,     1},
    InstructionCase{Word(CLRF, F),       0x00, 0x77, C,        0x00, 0x00, C | Z,    1,     1},
    InstructionCase{Word(CLRW),          0x77, 0x00, 0,        0x00, 0x00, Z,        1,     1},
    InstructionCase{0x0103,              0x77, 0x00, 0,        0x00, 0x00, Z,        1,     1},
    InstructionCase{Word(COMF, F, ToF),  0x00, 0x0F, Z,        0x00, 0xF0, 0,        1,     1},
    InstructionCase{Word(DECF, F, ToF),  0x00, 0x01, 0,        0x00, 0x00, Z,        1,     1},
    InstructionCase{Word(INCF, F, ToW),  0x00, 0xFF, 0,        0x00, 0xFF, Z,        1,     1},
    InstructionCase{Word(DECFSZ, F, ToF),0x00, 0x01, 0,        0x00, 0x00, 0,        2,     2},
    InstructionCase{Word(DECFSZ, F, ToF),0x00, 0x02, Z,        0x00, 0x01, Z,        1,     1},
    InstructionCase{Word(INCFSZ, F, ToW),0x00, 0xFF, 0,        0x00, 0xFF, 0,        2,     2},
    InstructionCase{Word(RLF, F, ToF),   0x00, 0x81, 0,        0x00, 0x02, C,        1,     1},
    InstructionCase{Word(RLF, F, ToW),   0x00, 0x01, C,        0x03, 0x01, 0,        1,     1},
    InstructionCase{Word(RRF, F, ToF),   0x00, 0x01, C,        0x00, 0x80, C,        1,     1},
    InstructionCase{Word(SWAPF, F, ToF), 0x00, 0x12, Z,        0x00, 0x21, Z,        1,     1},
    InstructionCase{Word(BCF, F, 7),     0x00, 0xFF, 0,        0x00, 0x7F, 0,        1,     1},
    InstructionCase{Word(BSF, F, 0),     0x00, 0x00, 0,        0x00, 0x01, 0,        1,     1},
    InstructionCase{Word(BTFSC, F, 3),   0x00, 0x00, 0,        0x00, 0x00, 0,        2,     2},
    InstructionCase{Word(BTFSC, F, 3),   0x00, 0x08, 0,        0x00, 0x08, 0,        1,     1},
    InstructionCase{Word(BTFSS, F, 3),   0x00, 0x08, 0,        0x00, 0x08, 0,        2,     2},
    InstructionCase{Word(BTFSS, F, 3),   0x00, 0xF7, 0,        0x00, 0xF7, 0,        1,     1},
    InstructionCase{Word(GOTO, 0x123),   0x00, 0x00, 0,        0x00, 0x00, 0,        0x123, 2},
    InstructionCase{Word(CALL, 0x200),   0x00, 0x00, 0,        0x00, 0x00, 0,        0x200, 2},
    InstructionCase{Word(NOP),           0x00, 0x00, Z,        0x00, 0x00, Z,        1,     1},
    InstructionCase{0x0001,              0x00, 0x00, 0,        0x00, 0x00, 0,        1,     1}));
// clang-format on

// The flag logic owns Z, DC and C when the instruction sets flags of its own; TO and PD
// are never written. (gpsim writes the flags its instruction does not set, CLRF STATUS
// included, where the data sheet gives 000u u1uu.)
TEST(StatusAsDestination, KeepsFlagsToTheLogicAndTimeOutBitsReadOnly) {
    struct Case {
        std::uint16_t word;
        std::uint8_t w, status, statusAfter;
    } cases[] = {
        {Word(CLRF, STATUS), 0x00, 0x18 | C, 0x18 | C | Z},         // 000u u1uu
        {Word(MOVWF, STATUS), 0x00, 0x1F, 0x18},                    // TO, PD stay
        {Word(MOVWF, STATUS), 0xE7, 0x00 | 0x18, 0xFF},             // IRP, RP1, RP0 and flags
        {Word(INCF, STATUS, ToF), 0x00, 0x18 | C, 0x18 | C | 0x00}, // 19H+1: Z from logic
        {Word(BSF, STATUS, 4), 0x00, 0x08, 0x08},                   // TO read-only
    };
    for (const Case& c : cases) {
        sim::Machine machine(simtest::ProgramOf({c.word}), simtest::WatchdogOff);
        machine.SetW(c.w);
        machine.Poke(STATUS, c.status);
        machine.Step();
        EXPECT_EQ(machine.Peek(STATUS), c.statusAfter) << std::hex << c.word;
    }
}

} // namespace

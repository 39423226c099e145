// The prescaler as one 8-bit counter, found in the comparison with gpsim.
#include "tests/sim/machine_fixture.h"

#include <gtest/gtest.h>

namespace {

using enum isa::Mnemonic;
using namespace simtest;

// TMR0 on the instruction clock with the prescaler at 1:16 for 125 cycles, then at 1:2:
// the new rate carries on from the count, it does not empty the count into TMR0 at once.
TEST(Prescaler, ANewRateTakesOverTheCountWithoutABurst) {
    sim::Program program = ProgramOf({Word(MOVLW, 0xC3), Word(OPTION), Word(GOTO, 2)});
    program.Words[0x10] = Word(GOTO, 0x10);
    program.Present[0x10] = true;
    sim::Machine machine(program, WatchdogOff);
    machine.Run(127, {});
    const unsigned before = machine.Peek(TMR0);
    EXPECT_EQ(before, (127u - 2) / 16);
    machine.Poke(0x81, 0xC0); // 1:2
    machine.Run(machine.Cycles() + 1, {});
    EXPECT_LE(machine.Peek(TMR0), before + 1);
    const std::uint64_t start = machine.Cycles();
    const unsigned atStart = machine.Peek(TMR0);
    machine.Run(start + 20, {});
    EXPECT_NEAR(static_cast<int>(machine.Peek(TMR0) - atStart),
                static_cast<int>((machine.Cycles() - start) / 2), 1);
}

} // namespace

// The machine as a whole: reset state, paging, the stack, running and stopping.
#include "tests/sim/machine_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using enum isa::Mnemonic;
using namespace simtest;

TEST(PowerOn, RegistersTakeTheirResetValues) {
    sim::Machine machine;
    struct Expected {
        std::uint8_t address, value;
    } expected[] = {{TMR0, 0},     {PCL, 1},    {STATUS, 0x18}, {FSR, 0},           {ADCON0, 0},
                    {ADRES, 0},    {PCLATH, 0}, {INTCON, 0},    {OPTION_REG, 0xFF}, {TRISA, 0x1F},
                    {TRISB, 0xFF}, {ADCON1, 0}, {0x07, 0},      {0x30, 0},          {0x87, 0}};
    for (const Expected& e : expected)
        EXPECT_EQ(machine.Peek(e.address), e.value) << std::hex << unsigned(e.address);
    EXPECT_EQ(machine.PC(), sim::ResetVector);
    EXPECT_TRUE(machine.Stack().empty());
    EXPECT_FALSE(machine.Sleeping());
}

TEST(DataMemory, BanksMirrorsAndUnimplementedAddresses) {
    sim::Machine machine;
    machine.Poke(0x2F, 0xA5);
    EXPECT_EQ(machine.Peek(0xAF), 0xA5); // GPRs are seen in both banks
    machine.Poke(0x30, 0x55);            // beyond 2FH nothing is there
    EXPECT_EQ(machine.Peek(0x30), 0);
    machine.Poke(0x0A, 0xFF); // PCLATH has five bits
    EXPECT_EQ(machine.Peek(0x8A), 0x1F);
    machine.Poke(0x89, 0x42); // ADRES at 89H as well
    EXPECT_EQ(machine.Peek(ADRES), 0x42);
}

// MOVLW 2CH; MOVWF FSR; MOVLW 5AH; MOVWF INDF; INCF FSR; MOVF INDF,W
TEST(DataMemory, IndirectAddressingThroughFsr) {
    sim::Machine machine(ProgramOf({Word(MOVLW, 0x2C), Word(MOVWF, FSR), Word(MOVLW, 0x5A),
                                    Word(MOVWF, 0), Word(INCF, FSR, 1), Word(MOVF, 0, 0),
                                    Word(MOVLW, 0x80), Word(MOVWF, FSR), Word(MOVF, 0, 0)}),
                         WatchdogOff);
    for (int i = 0; i < 4; ++i)
        machine.Step();
    EXPECT_EQ(machine.Peek(0x2C), 0x5A);
    machine.Poke(0x2D, 0x77);
    machine.Step();
    machine.Step();
    EXPECT_EQ(machine.W(), 0x77);
    for (int i = 0; i < 3; ++i)
        machine.Step(); // INDF through FSR = 80H reads 0
    EXPECT_EQ(machine.W(), 0);
}

TEST(ProgramCounter, GotoAndCallTakePclathBits4And3) {
    sim::Machine machine(ProgramOf({Word(MOVLW, 0x18), Word(MOVWF, PCLATH), Word(GOTO, 0x123)}),
                         WatchdogOff);
    for (int i = 0; i < 3; ++i)
        machine.Step();
    EXPECT_EQ(machine.PC(), 0x1923);
}

// ADDWF PCL,F: PCLATH<4:0> above the sum; a jump through PCL takes two cycles.
TEST(ProgramCounter, ComputedGotoThroughPcl) {
    std::vector<std::uint16_t> words = {Word(MOVLW, 1), Word(MOVWF, PCLATH), Word(MOVLW, 0x02),
                                        Word(ADDWF, PCL, 1)};
    sim::Program program =
        ProgramOf({Word(MOVLW, 1), Word(MOVWF, PCLATH), Word(MOVLW, 0x02), Word(ADDWF, PCL, 1)});
    sim::Machine machine(program, WatchdogOff);
    for (int i = 0; i < 3; ++i)
        machine.Step();
    machine.Step();
    EXPECT_EQ(machine.PC(), 0x106); // PCL was 04H after the fetch, plus 2
    EXPECT_EQ(machine.Cycles(), 5u);
}

TEST(ProgramCounter, PclReadsTheNextAddress) {
    sim::Machine machine(ProgramOf({Word(NOP), Word(MOVF, PCL, 0)}), WatchdogOff);
    machine.Step();
    machine.Step();
    EXPECT_EQ(machine.W(), 2);
}

// Nine CALLs deep: the ninth push overwrites the first, and the returns come back
// round to it.
TEST(Stack, EightLevelsThatWrap) {
    sim::Program program;
    for (std::uint16_t i = 0; i < 9; ++i)
        program.Words[i * 0x10] = Word(CALL, (i + 1) * 0x10);
    program.Words[0x90] = Word(RETURN);
    for (std::uint16_t i = 1; i < 9; ++i)
        program.Words[i * 0x10 + 1] = Word(RETURN);
    sim::Machine machine(program, WatchdogOff);
    for (int i = 0; i < 9; ++i)
        machine.Step();
    EXPECT_EQ(machine.PC(), 0x90);
    std::vector<std::uint16_t> top = machine.Stack();
    ASSERT_EQ(top.size(), 8u);
    EXPECT_EQ(top.front(), 0x81);
    EXPECT_EQ(top.back(), 0x11); // 01H is gone
    machine.Step();
    EXPECT_EQ(machine.PC(), 0x81);
    for (int i = 0; i < 7; ++i)
        machine.Step();
    EXPECT_EQ(machine.PC(), 0x11);
    machine.Step(); // the ninth return finds 81H again, where 01H was
    EXPECT_EQ(machine.PC(), 0x81);
}

TEST(Stack, RetlwAndRetfie) {
    sim::Program program = ProgramOf({Word(CALL, 0x10), Word(CALL, 0x11)});
    program.Words[0x10] = Word(RETLW, 0x42);
    program.Words[0x11] = Word(RETFIE);
    sim::Machine machine(program, WatchdogOff);
    machine.Step();
    machine.Step();
    EXPECT_EQ(machine.W(), 0x42);
    EXPECT_EQ(machine.PC(), 1);
    EXPECT_EQ(machine.Cycles(), 4u);
    machine.Step();
    machine.Step();
    EXPECT_EQ(machine.PC(), 2);
    EXPECT_EQ(machine.Peek(INTCON) & 0x80, 0x80);
}

TEST(Running, StopsAtTheCycleLimitOrBeforeABreakpoint) {
    // 0: NOP; 1: GOTO 0
    sim::Machine machine(ProgramOf({Word(NOP), Word(GOTO, 0)}), WatchdogOff);
    EXPECT_EQ(machine.Run(100, {}), sim::StopReason::CycleLimit);
    EXPECT_EQ(machine.Cycles(), 100u);
    EXPECT_EQ(machine.Run(101, {}), sim::StopReason::CycleLimit);
    EXPECT_EQ(machine.Cycles(), 102u); // between instructions: GOTO ran to 102
    sim::Breakpoints breakpoints;
    breakpoints.set(1);
    machine.Reset();
    EXPECT_EQ(machine.Run(1000, breakpoints), sim::StopReason::Breakpoint);
    EXPECT_EQ(machine.PC(), 1);
    EXPECT_EQ(machine.Cycles(), 1u);
    // From a breakpoint, Run goes on.
    EXPECT_EQ(machine.Run(1000, breakpoints), sim::StopReason::Breakpoint);
    EXPECT_EQ(machine.Cycles(), 4u);
}

TEST(Running, StepOverRunsACallToItsReturn) {
    sim::Program program = ProgramOf({Word(CALL, 0x10), Word(NOP)});
    program.Words[0x10] = Word(CALL, 0x20);
    program.Words[0x11] = Word(RETURN);
    program.Words[0x20] = Word(RETURN);
    sim::Machine machine(program, WatchdogOff);
    EXPECT_EQ(machine.StepOver(1000, {}), sim::StopReason::Stepped);
    EXPECT_EQ(machine.PC(), 1);
    EXPECT_EQ(machine.Cycles(), 8u);
    EXPECT_EQ(machine.StepOver(1000, {}), sim::StopReason::Stepped); // a NOP is one step
    EXPECT_EQ(machine.PC(), 2);
}

// Peek and Poke leave the timer, the conversion and the change latch alone.
TEST(Debugger, PeekAndPokeHaveNoSideEffects) {
    sim::Machine machine(ProgramOf({Word(NOP), Word(NOP), Word(NOP)}), WatchdogOff);
    machine.Poke(PCL, 0x34);
    EXPECT_EQ(machine.PC(), 0x34);
    machine.Poke(PCL, 0);
    machine.Poke(OPTION_REG, 0x08); // internal clock, no prescaler
    machine.Poke(TMR0, 0x10);
    machine.Step();
    EXPECT_EQ(machine.Peek(TMR0), 0x11); // not held as a write would
    machine.Poke(ADCON0, 0x05);
    EXPECT_EQ(machine.Peek(ADCON0), 0x05);
    machine.Run(1000, {});
    EXPECT_EQ(machine.Peek(ADCON0), 0x05); // no conversion ran
}

TEST(Configuration, WordBitsAndTheirDefault) {
    sim::Machine machine;
    EXPECT_EQ(machine.Config(), 0x3FFF);
    EXPECT_TRUE(machine.WatchdogEnabled());
    EXPECT_TRUE(machine.PowerUpTimerEnabled());
    EXPECT_EQ(machine.OscillatorKind(), sim::Oscillator::RC);
    EXPECT_FALSE(machine.CodeProtected());
    machine.Load({}, 0x3FE1); // XT, watchdog and power-up timer off, protected
    EXPECT_FALSE(machine.WatchdogEnabled());
    EXPECT_FALSE(machine.PowerUpTimerEnabled());
    EXPECT_EQ(machine.OscillatorKind(), sim::Oscillator::XT);
    EXPECT_TRUE(machine.CodeProtected());
    EXPECT_NEAR(machine.StartUpSeconds(), 1024 / 4e6, 1e-12);
}

TEST(Pins, NamesAndAnalogAliases) {
    EXPECT_EQ(sim::PinByName("rb7"), sim::Pin::RB7);
    EXPECT_EQ(sim::PinByName("AN3"), sim::Pin::RA3);
    EXPECT_EQ(sim::PinByName("RA5"), std::nullopt);
    EXPECT_EQ(sim::PinName(sim::Pin::RA4), "RA4");
}

// Every word, filling the whole memory, from a state with interrupts on and the timer
// running: the machine keeps its invariants (13-bit PC, at most 8 stack entries).
TEST(Running, EveryWordKeepsTheMachineSound) {
    for (unsigned word = 0; word <= isa::WordMask; word += 7) {
        sim::Program program;
        program.Words.fill(static_cast<std::uint16_t>(word));
        sim::Machine machine(program);
        machine.Poke(FSR, static_cast<std::uint8_t>(word));
        machine.Poke(INTCON, 0xF8);
        machine.Poke(OPTION_REG, static_cast<std::uint8_t>(word >> 6));
        machine.DrivePin(sim::Pin::RB0, word & 1);
        machine.Run(40, {});
        machine.DrivePin(sim::Pin::RB7, word & 2);
        machine.Run(80, {});
        EXPECT_LT(machine.PC(), 0x2000u) << std::hex << word;
        EXPECT_LE(machine.Stack().size(), 8u) << std::hex << word;
        EXPECT_GE(machine.Cycles(), 80u) << std::hex << word;
    }
}

// Run takes a GOTO after a skip that does not skip along with it; Step goes one by one.
// Both end in the same state, with the watchdog and a TMR0 interrupt at work.
TEST(Running, RunAndStepAgree) {
    // 0: GOTO 5; 4: INCF 2FH; BCF INTCON,T0IF; RETFIE
    // 5: OPTION := 0; GIE, T0IE; loop: CLRWDT; DECFSZ 20H; GOTO loop; BTFSS 21H,0;
    //    GOTO loop; GOTO 5
    sim::Program program =
        ProgramOf({Word(GOTO, 8), Word(NOP), Word(NOP), Word(NOP), Word(INCF, 0x2F, 1),
                   Word(BCF, INTCON, 2), Word(RETFIE), Word(NOP), Word(CLRW), Word(OPTION),
                   Word(MOVLW, 0xA0), Word(MOVWF, INTCON), Word(CLRWDT), Word(DECFSZ, 0x20, 1),
                   Word(GOTO, 12), Word(BTFSS, 0x21, 0), Word(GOTO, 12), Word(GOTO, 8)});
    sim::Machine running(program);
    sim::Machine stepping(program);
    for (std::uint64_t limit : {1'000u, 50'000u, 400'000u}) {
        running.Run(limit, {});
        while (stepping.Cycles() < limit)
            stepping.Step();
        EXPECT_EQ(running.Cycles(), stepping.Cycles());
        EXPECT_EQ(running.Instructions(), stepping.Instructions());
        EXPECT_EQ(running.PC(), stepping.PC());
        for (unsigned address = 0; address < 0x100; ++address)
            EXPECT_EQ(running.Peek(static_cast<std::uint8_t>(address)),
                      stepping.Peek(static_cast<std::uint8_t>(address)))
                << std::hex << address;
    }
    EXPECT_GT(running.Peek(0x2F), 0); // the interrupt did come
}

} // namespace

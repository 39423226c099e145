// TMR0, interrupts, the watchdog, sleep, the A/D converter and the ports. The cycle counts
// here were checked against gpsim where the data sheet leaves the exact cycle open.
#include "tests/sim/machine_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using enum isa::Mnemonic;
using namespace simtest;

constexpr std::uint8_t RP0 = 5, GO = 2, ADIF = 1, INTF = 1, RBIF = 0;
constexpr std::uint16_t Loop = 0x3F0; // GOTO $ at 3F0H: where the programs below end

sim::Program ProgramFrom(std::vector<std::uint16_t> words) {
    sim::Program program;
    for (std::size_t i = 0; i < words.size(); ++i) {
        program.Words[i] = words[i];
        program.Present[i] = true;
    }
    program.Words[Loop] = Word(GOTO, Loop);
    return program;
}

// Bank 1, OPTION := value, bank 0.
std::vector<std::uint16_t> SetOption(std::uint8_t value) {
    return {Word(BSF, STATUS, RP0), Word(MOVLW, value), Word(MOVWF, OPTION_REG & 0x7F),
            Word(BCF, STATUS, RP0)};
}

// Runs to the GOTO at Loop.
void RunToLoop(sim::Machine& machine, std::uint64_t limit = 100'000'000) {
    sim::Breakpoints stop;
    stop.set(Loop);
    ASSERT_EQ(machine.Run(limit, stop), sim::StopReason::Breakpoint);
}

// CLRF TMR0, then n NOPs, then MOVF TMR0,W: the write holds TMR0 for its own cycle and
// the next, then it counts every cycle or every prescaled cycle.
TEST(Timer0, CountsAfterAWriteAsItsPrescalerSays) {
    struct Case {
        std::uint8_t option;
        int nops;
        std::uint8_t read;
    } cases[] = {
        {0xC8, 0, 0}, {0xC8, 1, 0},   {0xC8, 2, 1}, {0xC8, 4, 3}, // 1:1
        {0xC0, 0, 0}, {0xC0, 2, 0},   {0xC0, 4, 1}, {0xC0, 8, 3}, // 1:2
        {0xC1, 8, 1}, {0xC7, 250, 0},                             // 1:4, 1:256
    };
    for (const Case& c : cases) {
        std::vector<std::uint16_t> words = SetOption(c.option);
        words.push_back(Word(CLRF, TMR0));
        words.insert(words.end(), c.nops, Word(NOP));
        words.push_back(Word(MOVF, TMR0, 0));
        words.push_back(Word(GOTO, Loop));
        sim::Machine machine(ProgramFrom(words), WatchdogOff);
        RunToLoop(machine);
        EXPECT_EQ(machine.W(), c.read) << std::hex << unsigned(c.option) << " " << c.nops;
    }
}

TEST(Timer0, PrescalerCountAndRatio) {
    sim::Machine machine(ProgramFrom(SetOption(0xC2)), WatchdogOff); // 1:8 to TMR0
    for (int i = 0; i < 4; ++i)
        machine.Step();
    EXPECT_EQ(machine.PrescalerRatio(), 8u);
    const unsigned before = machine.Peek(TMR0) * 8u + machine.PrescalerCount();
    machine.Run(machine.Cycles() + 13, {});
    EXPECT_EQ(machine.Peek(TMR0) * 8u + machine.PrescalerCount(), before + 13);
    machine.Poke(OPTION_REG, 0x0B); // 1:8 to the watchdog
    EXPECT_EQ(machine.PrescalerRatio(), 8u);
    EXPECT_EQ(machine.WatchdogPeriodCycles(), 8u * 18000);
}

// T0CKI on RA4: the edge T0SE selects counts, through the prescaler when it has it.
TEST(Timer0, CountsEdgesOnRa4) {
    for (bool fallingEdge : {false, true}) {
        sim::Machine machine({}, WatchdogOff);
        machine.Poke(OPTION_REG, fallingEdge ? 0x38 : 0x28); // T0CS, no prescaler
        for (int i = 0; i < 3; ++i) {
            machine.DrivePin(sim::Pin::RA4, true);
            machine.DrivePin(sim::Pin::RA4, false);
        }
        machine.DrivePin(sim::Pin::RA4, true);
        EXPECT_EQ(machine.Peek(TMR0), fallingEdge ? 3 : 4);
    }
}

// MOVLW FCH; MOVWF TMR0; GIE and T0IE on; then INCF 20H,F / GOTO $-1 until the
// overflow; the handler reads TMR0. gpsim agrees on every number here but INTCON.
TEST(Interrupts, Timer0OverflowEntersTheVector) {
    std::vector<std::uint16_t> words = {
        Word(GOTO, 8),       Word(NOP),         Word(NOP),        Word(NOP),
        Word(MOVF, TMR0, 0), Word(MOVWF, 0x21), Word(GOTO, Loop), Word(NOP)};
    for (std::uint16_t word : SetOption(0xC8))
        words.push_back(word);
    words.insert(words.end(), {Word(MOVLW, 0xFC), Word(MOVWF, TMR0), Word(MOVLW, 0xA0),
                               Word(MOVWF, INTCON), Word(INCF, 0x20, 1), Word(GOTO, 16)});
    sim::Machine machine(ProgramFrom(words), WatchdogOff);
    RunToLoop(machine);
    EXPECT_EQ(machine.Peek(0x20), 2); // the overflow in GOTO's last cycle: one more INCF
    EXPECT_EQ(machine.Peek(0x21), 2); // TMR0 in the handler's first instruction
    EXPECT_EQ(machine.Cycles(), 19u); // the entry takes one cycle
    EXPECT_EQ(machine.Peek(TMR0), 6);
    EXPECT_EQ(machine.Peek(INTCON), 0x24); // GIE cleared on entry (gpsim leaves it set)
    ASSERT_EQ(machine.Stack().size(), 1u);
}

// TMR0 := FDH with GIE and T0IE on, then NOPs, GOTO $+1s or CLRF TMR0/NOP pairs: the
// vector's instruction runs two cycles after the cycle of the overflow, whatever runs
// around it (no entry cycle after a two-cycle instruction), and a write to TMR0 in the
// overflow's cycle means no overflow. The cycles are gpsim's for the same programs.
TEST(Interrupts, VectorTwoCyclesAfterTheOverflow) {
    struct Case {
        int nops;
        std::vector<std::uint16_t> tail;
        std::uint64_t vectorAt;
    };
    const std::vector<std::uint16_t> nops(4, Word(NOP));
    std::vector<std::uint16_t> gotos, clears;
    for (std::uint16_t i = 0; i < 4; ++i)
        gotos.push_back(Word(GOTO, 0));
    for (int i = 0; i < 4; ++i)
        clears.insert(clears.end(), {Word(CLRF, TMR0), Word(NOP)});
    const Case cases[] = {{0, nops, 16},    {3, nops, 16},    {0, gotos, 16},
                          {1, gotos, 16},   {2, gotos, 16},   {3, gotos, 16},
                          {0, clears, 276}, {1, clears, 277}, {3, clears, 279}};
    for (const Case& c : cases) {
        std::vector<std::uint16_t> words = {Word(GOTO, 6), Word(NOP),     Word(NOP),
                                            Word(NOP),     Word(GOTO, 4), Word(NOP)};
        for (std::uint16_t word : SetOption(0xC8))
            words.push_back(word);
        words.insert(words.end(), {Word(MOVLW, 0xA0), Word(MOVWF, INTCON), Word(MOVLW, 0xFD),
                                   Word(MOVWF, TMR0)});
        words.insert(words.end(), c.nops, Word(NOP));
        for (std::uint16_t word : c.tail) {
            // GOTO $+1
            const auto at = static_cast<std::uint16_t>(words.size());
            words.push_back(word == Word(GOTO, 0) ? Word(GOTO, at + 1u) : word);
        }
        words.push_back(Word(GOTO, static_cast<std::uint16_t>(words.size())));
        sim::Machine machine(ProgramFrom(words), WatchdogOff);
        sim::Breakpoints vector;
        vector.set(sim::InterruptVector);
        ASSERT_EQ(machine.Run(1000, vector), sim::StopReason::Breakpoint) << c.nops;
        EXPECT_EQ(machine.Cycles(), c.vectorAt) << c.nops << " " << std::hex << c.tail[0];
    }
}

// The overflow in a NOP's cycle (seen late), then a two-cycle instruction: a GOTO's second
// cycle is the entry's, a write to PCL's is not (gpsim's cycles: 16 and 17).
TEST(Interrupts, EntryAfterATwoCycleInstruction) {
    const auto tail = [](std::uint16_t word) {
        std::vector<std::uint16_t> words = {Word(GOTO, 6), Word(NOP),     Word(NOP),
                                            Word(NOP),     Word(GOTO, 4), Word(NOP)};
        for (std::uint16_t option : SetOption(0xC8))
            words.push_back(option);
        words.insert(words.end(), {Word(MOVLW, 0xA0), Word(MOVWF, INTCON), Word(MOVLW, 0xFD),
                                   Word(MOVWF, TMR0), Word(MOVLW, 0)});
        words.push_back(Word(GOTO, static_cast<std::uint16_t>(words.size() + 1)));
        words.push_back(Word(NOP));
        words.push_back(word == Word(GOTO, 0)
                            ? Word(GOTO, static_cast<std::uint16_t>(words.size() + 1))
                            : word);
        words.insert(words.end(),
                     {Word(NOP), Word(GOTO, static_cast<std::uint16_t>(words.size() + 1))});
        return words;
    };
    for (auto [word, vectorAt] : {std::pair{Word(GOTO, 0), 16u}, {Word(ADDWF, PCL, 1), 17u}}) {
        sim::Machine machine(ProgramFrom(tail(word)), WatchdogOff);
        sim::Breakpoints vector;
        vector.set(sim::InterruptVector);
        ASSERT_EQ(machine.Run(1000, vector), sim::StopReason::Breakpoint);
        EXPECT_EQ(machine.Cycles(), vectorAt) << std::hex << word;
    }
}

// TMR0 at 1:2 or 1:4 from a CLRF, then SLEEP after n NOPs, the watchdog's wake-up, and
// TMR0 read at once and ten cycles later (two at 1:1): TMR0 counts up to SLEEP's cycle,
// not while asleep, and its prescaler keeps the count. (gpsim loses the prescaler's count,
// so it reads one less in half of these; the peer tests list it.)
TEST(Timer0, StopsInSleepAndKeepsThePrescalerCount) {
    struct Case {
        std::uint8_t option;
        int nops;
        std::uint8_t atWake, later;
    } cases[] = {{0xC0, 0, 0, 5}, {0xC0, 2, 1, 6}, {0xC0, 3, 1, 6}, {0xC0, 7, 3, 8},
                 {0xC1, 4, 1, 3}, {0xC1, 5, 1, 3}, {0xC1, 7, 1, 4}, {0xC8, 2, 2, 4}};
    for (const Case& c : cases) {
        std::vector<std::uint16_t> words = SetOption(c.option);
        words.push_back(Word(CLRF, TMR0));
        words.insert(words.end(), c.nops, Word(NOP));
        words.insert(words.end(), {Word(SLEEP), Word(MOVF, TMR0, 0), Word(MOVWF, 0x21)});
        if (c.option == 0xC8) {
            words.insert(words.end(), {Word(MOVF, TMR0, 0), Word(MOVWF, 0x22)});
        } else {
            words.insert(words.end(), 8, Word(NOP));
            words.insert(words.end(), {Word(MOVF, TMR0, 0), Word(MOVWF, 0x22)});
        }
        words.push_back(Word(GOTO, Loop));
        sim::Machine machine(ProgramFrom(words));
        RunToLoop(machine);
        EXPECT_EQ(machine.Peek(0x21), c.atWake) << std::hex << unsigned(c.option) << " " << c.nops;
        EXPECT_EQ(machine.Peek(0x22), c.later) << std::hex << unsigned(c.option) << " " << c.nops;
    }
}

// TMR0 := FEH at 1:1 with T0IE on, two NOPs, SLEEP: the overflow due in SLEEP's cycle comes
// with the wake-up, so the watchdog ends the sleep (gpsim: 18011 cycles to the instruction
// after SLEEP; here a GOTO to the loop follows).
TEST(Timer0, AnOverflowDueInSleepsCycleComesAfterTheWakeUp) {
    std::vector<std::uint16_t> words = SetOption(0xC8);
    words.insert(words.end(),
                 {Word(MOVLW, 0x20), Word(MOVWF, INTCON), Word(MOVLW, 0xFE), Word(MOVWF, TMR0),
                  Word(NOP), Word(NOP), Word(SLEEP), Word(GOTO, Loop)});
    sim::Machine machine(ProgramFrom(words));
    machine.Run(1000, {});
    EXPECT_TRUE(machine.Sleeping());
    EXPECT_EQ(machine.Peek(TMR0), 0xFF);
    RunToLoop(machine);
    EXPECT_EQ(machine.Cycles(), 18011u + 2);
    EXPECT_EQ(machine.Peek(INTCON), 0x24);
}

// A flag set by the program is taken right after the instruction that set it; RETFIE
// comes back to the next one. Each source needs its enable bit.
TEST(Interrupts, EverySourceWithItsEnable) {
    struct Case {
        std::uint8_t enables;  // INTCON bits 6 to 3 and GIE
        std::uint16_t setFlag; // the word that raises the flag
        bool taken;
    } cases[] = {
        {0x90, Word(BSF, INTCON, INTF), true},  {0x80, Word(BSF, INTCON, INTF), false},
        {0x88, Word(BSF, INTCON, RBIF), true},  {0xA0, Word(BSF, INTCON, 2), true},
        {0xC0, Word(BSF, ADCON0, ADIF), true},  {0x40, Word(BSF, ADCON0, ADIF), false},
        {0x10, Word(BSF, INTCON, INTF), false},
    };
    for (const Case& c : cases) {
        // The handler at 4 counts in 21H and clears every enable and flag.
        std::vector<std::uint16_t> words = {Word(GOTO, 8),
                                            Word(NOP),
                                            Word(NOP),
                                            Word(NOP),
                                            Word(INCF, 0x21, 1),
                                            Word(CLRF, INTCON),
                                            Word(BCF, ADCON0, ADIF),
                                            Word(RETFIE),
                                            Word(MOVLW, c.enables),
                                            Word(MOVWF, INTCON),
                                            c.setFlag,
                                            Word(INCF, 0x20, 1),
                                            Word(GOTO, Loop)};
        sim::Machine machine(ProgramFrom(words), WatchdogOff);
        machine.Run(6, {}); // GOTO, MOVLW, MOVWF and the flag: 5 cycles; then the entry
        if (c.taken) {
            EXPECT_EQ(machine.PC(), sim::InterruptVector) << std::hex << c.setFlag;
            EXPECT_EQ(machine.Stack(), std::vector<std::uint16_t>{11}) << std::hex << c.setFlag;
        }
        RunToLoop(machine);
        EXPECT_EQ(machine.Peek(0x21), c.taken ? 1 : 0) << std::hex << c.setFlag;
        EXPECT_EQ(machine.Peek(0x20), 1) << std::hex << c.setFlag;
    }
}

TEST(Interrupts, Rb0EdgeAsIntedgSays) {
    for (bool rising : {true, false}) {
        sim::Machine machine({}, WatchdogOff);
        machine.Poke(OPTION_REG, rising ? 0xFF : 0xBF);
        machine.DrivePin(sim::Pin::RB0, !rising);
        machine.Poke(INTCON, 0);
        machine.DrivePin(sim::Pin::RB0, !rising); // no change, no flag
        EXPECT_EQ(machine.Peek(INTCON) & 2, 0);
        machine.DrivePin(sim::Pin::RB0, rising);
        EXPECT_EQ(machine.Peek(INTCON) & 2, 2) << rising;
    }
}

// RBIF: an input of RB7:RB4 that differs from what the last read of PORTB saw; outputs
// do not count; reading PORTB ends the mismatch, so clearing RBIF then sticks.
TEST(Interrupts, PortBChangeAgainstTheLastRead) {
    sim::Machine machine(
        ProgramFrom({Word(MOVF, PORTB, 0), Word(BCF, INTCON, RBIF), Word(BCF, INTCON, RBIF)}),
        WatchdogOff);
    machine.DrivePin(sim::Pin::RB3, true); // not one of RB7:RB4
    EXPECT_EQ(machine.Peek(INTCON) & 1, 0);
    machine.DrivePin(sim::Pin::RB6, true);
    EXPECT_EQ(machine.Peek(INTCON) & 1, 1);
    machine.Poke(INTCON, 0);
    machine.Poke(PORTB, 0); // a write does not end the mismatch...
    EXPECT_EQ(machine.Peek(INTCON) & 1, 1);
    machine.Step(); // ...a read does
    machine.Step();
    EXPECT_EQ(machine.Peek(INTCON) & 1, 0);
    machine.Poke(TRISB, 0x0F); // RB7:RB4 outputs: their changes do not count
    machine.ReleasePin(sim::Pin::RB6);
    machine.Poke(PORTB, 0xF0);
    EXPECT_EQ(machine.Peek(INTCON) & 1, 0);
}

// The watchdog runs 18 ms (of the clock set) times the prescaler when PSA gives it; it
// resets the awake device with TO clear and wakes a sleeping one.
TEST(Watchdog, PeriodFromTheClockAndThePrescaler) {
    sim::Machine machine;
    EXPECT_EQ(machine.WatchdogPeriodCycles(), 128u * 18000); // OPTION FFH: 1:128
    machine.SetClock(1'000'000);
    EXPECT_EQ(machine.WatchdogPeriodCycles(), 128u * 4500);
    machine.Poke(OPTION_REG, 0x00); // prescaler to TMR0: the watchdog runs 1:1
    EXPECT_EQ(machine.WatchdogPeriodCycles(), 4500u);
}

// BTFSS STATUS,TO; GOTO Loop; INCF 20H; CLRWDT; INCF 21H / GOTO $-1.
TEST(Watchdog, TimeOutResetsTheAwakeDevice) {
    sim::Program program =
        ProgramFrom({Word(BTFSS, STATUS, 4), Word(GOTO, Loop), Word(INCF, 0x20, 1), Word(CLRWDT),
                     Word(INCF, 0x21, 1), Word(GOTO, 4)});
    sim::Machine machine(program);
    machine.Poke(TRISB, 0x00); // reset to FFH by the reset
    RunToLoop(machine);
    EXPECT_EQ(machine.Peek(0x20), 1);             // RAM stays
    EXPECT_EQ(machine.Peek(STATUS) & 0x18, 0x08); // TO clear, PD set
    EXPECT_EQ(machine.Peek(TRISB), 0xFF);
    // CLRWDT at cycle 3 ends at 4; the reset at 4 + 128 x 18000, then BTFSS and GOTO.
    EXPECT_EQ(machine.Cycles(), 4u + 2'304'000 + 3);

    sim::Machine off(program, WatchdogOff);
    EXPECT_EQ(off.Run(5'000'000, {}), sim::StopReason::CycleLimit);
    EXPECT_EQ(off.Peek(STATUS) & 0x18, 0x18);
}

// INCF 20H; SLEEP; INCF 21H: the wake-up runs on after SLEEP with TO and PD clear.
TEST(Watchdog, TimeOutWakesFromSleep) {
    sim::Machine machine(
        ProgramFrom({Word(INCF, 0x20, 1), Word(SLEEP), Word(INCF, 0x21, 1), Word(GOTO, Loop)}));
    machine.Run(10, {});
    EXPECT_TRUE(machine.Sleeping());
    EXPECT_EQ(machine.Cycles(), 10u); // time passes while it sleeps
    EXPECT_EQ(machine.Peek(STATUS) & 0x18, 0x10);
    EXPECT_FALSE(machine.SleepsForever());
    RunToLoop(machine);
    EXPECT_EQ(machine.Peek(0x21), 1);
    EXPECT_EQ(machine.Peek(STATUS) & 0x18, 0x00);
    EXPECT_EQ(machine.Cycles(), 2u + 2'304'000 + 3); // SLEEP ends at 2, then INCF, GOTO
}

TEST(Sleep, NothingToWakeIt) {
    sim::Machine machine(ProgramFrom({Word(SLEEP)}), WatchdogOff);
    machine.Step();
    EXPECT_TRUE(machine.SleepsForever());
    EXPECT_EQ(machine.Step(), sim::StopReason::Asleep);
    EXPECT_EQ(machine.Cycles(), 1u);
    EXPECT_EQ(machine.Run(1000, {}), sim::StopReason::CycleLimit);
    EXPECT_EQ(machine.Cycles(), 1000u);
    machine.Poke(INTCON, 0x10); // INTE: a pin could wake it
    EXPECT_FALSE(machine.SleepsForever());
    machine.DrivePin(sim::Pin::RB0, true);
    EXPECT_EQ(machine.Step(), sim::StopReason::Stepped); // woken by INTF, GIE clear
    EXPECT_FALSE(machine.Sleeping());
    EXPECT_EQ(machine.Peek(STATUS) & 0x18, 0x10); // TO set, PD clear
}

// ADCON0 := ADCS | ADON; BSF ADCON0,GO at cycle 2; GO reads clear from the cycle given:
// 10 TAD of 2, 8 or 32 oscillator periods, or of the RC clock's 4 us.
TEST(AnalogToDigital, ConversionTimeFromTheClockSelect) {
    struct Case {
        std::uint8_t adcon0;
        double clock;
        std::uint64_t done;
    } cases[] = {{0x01, 4e6, 8},  {0x41, 4e6, 23}, {0x81, 4e6, 83},
                 {0xC1, 4e6, 43}, {0xC1, 1e6, 13}, {0x41, 20e6, 23}};
    for (const Case& c : cases) {
        sim::Machine machine(
            ProgramFrom({Word(MOVLW, c.adcon0), Word(MOVWF, ADCON0), Word(BSF, ADCON0, GO)}),
            WatchdogOff);
        machine.SetClock(c.clock);
        machine.Run(3, {});
        while (machine.Peek(ADCON0) & (1 << GO))
            machine.Step();
        EXPECT_EQ(machine.Cycles(), c.done) << std::hex << unsigned(c.adcon0) << " " << c.clock;
        EXPECT_EQ(machine.Peek(ADCON0) & (1 << ADIF), 1 << ADIF);
    }
}

// ADRES: 255 steps of full scale (VDD, or RA3 when PCFG is 01), as gpsim converts.
TEST(AnalogToDigital, ResultFromThePinVoltage) {
    struct Case {
        std::uint8_t adcon0, adcon1;
        double volts, ra3;
        std::uint8_t adres;
    } cases[] = {
        {0x01, 0, 0.0, 0, 0x00},   {0x01, 0, 0.01, 0, 0x01}, {0x01, 0, 1.0, 0, 0x33},
        {0x01, 0, 2.0, 0, 0x66},   {0x01, 0, 2.5, 0, 0x7F},  {0x01, 0, 3.3, 0, 0xA8},
        {0x01, 0, 4.99, 0, 0xFE},  {0x01, 0, 5.0, 0, 0xFF},  {0x01, 1, 1.25, 2.5, 0x7F},
        {0x01, 1, 3.0, 2.5, 0xFF},
    };
    for (const Case& c : cases) {
        sim::Machine machine({}, WatchdogOff);
        machine.DrivePinVoltage(sim::Pin::RA0, c.volts);
        machine.DrivePinVoltage(sim::Pin::RA3, c.ra3);
        machine.Poke(ADCON1, c.adcon1);
        sim::Machine ready = machine;
        ready.Load(ProgramFrom({Word(MOVLW, c.adcon0), Word(MOVWF, ADCON0), Word(BSF, ADCON0, GO)}),
                   WatchdogOff);
        ready.Poke(ADCON1, c.adcon1);
        ready.Run(200, {});
        EXPECT_EQ(ready.Peek(ADRES), c.adres) << c.volts;
    }
}

// The channel: CHS picks AN0 to AN3; the voltage counts when GO is set.
TEST(AnalogToDigital, ChannelAndSampleTime) {
    sim::Machine machine(
        ProgramFrom({Word(MOVLW, 0x11), Word(MOVWF, ADCON0), Word(BSF, ADCON0, GO), Word(NOP)}),
        WatchdogOff);
    machine.DrivePinVoltage(sim::Pin::RA2, 5.0);
    machine.Run(3, {});
    machine.DrivePinVoltage(sim::Pin::RA2, 0.0);
    machine.Run(100, {});
    EXPECT_EQ(machine.Peek(ADRES), 0xFF);
}

// SLEEP with a conversion on the RC clock, ADIE and GIE: the ADIF wake-up runs the
// instruction after SLEEP, then the handler (as gpsim does, to the cycle).
TEST(AnalogToDigital, ConversionWakesFromSleep) {
    std::vector<std::uint16_t> words = {Word(GOTO, 9),       Word(NOP),
                                        Word(NOP),           Word(NOP),
                                        Word(MOVF, 0x20, 0), Word(MOVWF, 0x22),
                                        Word(INCF, 0x21, 1), Word(BCF, ADCON0, ADIF),
                                        Word(RETFIE),        Word(MOVLW, 0xC1),
                                        Word(MOVWF, ADCON0), Word(MOVLW, 0xC0),
                                        Word(MOVWF, INTCON), Word(BSF, ADCON0, GO),
                                        Word(SLEEP),         Word(INCF, 0x20, 1),
                                        Word(INCF, 0x20, 1), Word(GOTO, Loop)};
    sim::Machine machine(ProgramFrom(words), WatchdogOff);
    RunToLoop(machine);
    EXPECT_EQ(machine.Peek(0x22), 1);
    EXPECT_EQ(machine.Peek(0x21), 1);
    EXPECT_EQ(machine.Cycles(), 56u + 2); // gpsim's 56 at the second INCF's end, + GOTO
}

// Levels: outputs drive their latch, RA4 only pulls low, inputs follow the outside or
// PORTB's pull-ups; analog inputs read 0 in PORTA.
TEST(Ports, PinLevelsAndDirections) {
    sim::Machine machine({}, WatchdogOff);
    machine.Poke(TRISA, 0x00);
    machine.Poke(PORTA, 0x1F);
    EXPECT_TRUE(machine.PinAt(sim::Pin::RA1).level);
    EXPECT_TRUE(machine.PinAt(sim::Pin::RA1).output);
    EXPECT_FALSE(machine.PinAt(sim::Pin::RA4).level); // open drain released, nothing pulls
    machine.DrivePin(sim::Pin::RA4, true);
    EXPECT_TRUE(machine.PinAt(sim::Pin::RA4).level);
    machine.Poke(PORTA, 0x00);
    EXPECT_FALSE(machine.PinAt(sim::Pin::RA4).level); // pulled low against the outside
    EXPECT_EQ(machine.Peek(PORTA), 0x00);
    machine.Poke(PORTA, 0x1F);
    EXPECT_EQ(machine.Peek(PORTA), 0x10); // RA3:RA0 analog after reset
    machine.Poke(ADCON1, 0x03);
    EXPECT_EQ(machine.Peek(PORTA), 0x1F);

    EXPECT_EQ(machine.Peek(PORTB), 0x00); // inputs, nothing driving, no pull-ups
    machine.Poke(OPTION_REG, 0x7F);       // RBPU clear
    EXPECT_EQ(machine.Peek(PORTB), 0xFF);
    machine.DrivePin(sim::Pin::RB2, false);
    machine.Poke(TRISB, 0x7F);
    machine.Poke(PORTB, 0x00); // RB7 an output, low: no pull-up there
    EXPECT_EQ(machine.Peek(PORTB), 0x7B);
    EXPECT_NEAR(machine.PinAt(sim::Pin::RB7).volts, 0.0, 1e-9);

    // A driven voltage reads high from half the supply on, whichever of the two changes.
    machine.DrivePinVoltage(sim::Pin::RB1, 2.0);
    EXPECT_EQ(machine.Peek(PORTB), 0x79);
    machine.SetSupplyVoltage(3.0);
    EXPECT_EQ(machine.Peek(PORTB), 0x7B);
    machine.DrivePinVoltage(sim::Pin::RB1, 1.4);
    EXPECT_FALSE(machine.PinAt(sim::Pin::RB1).level);
    machine.ReleasePin(sim::Pin::RB1);
    EXPECT_TRUE(machine.PinAt(sim::Pin::RB1).level); // pulled up again
}

} // namespace

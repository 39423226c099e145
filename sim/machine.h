// The PIC16C71 machine: program memory, data memory, the core and its peripherals
// (TMR0 with its prescaler, the watchdog, the A/D converter, ports A and B, interrupts).
//
// Use:
//     sim::Program program;              // 1K words, each marked present when loaded
//     program.Words[0] = 0x2800; program.Present[0] = true;
//     sim::Machine machine(program, sim::DefaultConfig);
//     machine.SetClock(4'000'000);
//     machine.DrivePin(sim::Pin::RB0, true);            // inputs at any time
//     sim::StopReason why = machine.Run(machine.Cycles() + 1000, {});
//
// The machine starts in the power-on reset state. Time is counted in instruction cycles
// (four oscillator periods). Run and Step stop only between instructions; inputs set
// between two calls take effect from the next instruction on, so a caller schedules
// an input at cycle N by running to N first.
//
// Timing: a write to TMR0 holds it in the write cycle and the next, and an overflow in
// the write's cycle does not happen; an interrupt's vector instruction runs two cycles
// after the cycle that raised the flag (the instruction under way completes, then an entry
// cycle if any is left; an overflow counted in an instruction's last cycle belongs to the
// next one's first); woken from SLEEP, the instruction after it runs before the vector;
// the watchdog counts from the end of the CLRWDT or SLEEP that cleared it, and its
// time-out resets at the next instruction boundary; a conversion takes 10 TAD and samples
// its input when GO is set; TMR0 stops in SLEEP's cycle and counts it in the wake-up's.
// A pin reads high from VDD / 2 on; an input nothing drives reads low, or high through
// PORTB's pull-ups.
#pragma once

#include "isa/instruction_set.h"
#include "sim/program.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sim {

// The pins of ports A and B, in port and bit order.
// clang-format off
enum class Pin : std::uint8_t {
    RA0, RA1, RA2, RA3, RA4,
    RB0, RB1, RB2, RB3, RB4, RB5, RB6, RB7,
};
// clang-format on
inline constexpr int PinCount = 13;

// "RA0" ... "RB7", "AN0" ... "AN3" (RA0 to RA3), any letter case.
std::optional<Pin> PinByName(std::string_view name);
std::string_view PinName(Pin pin);

// A pin as the outside sees it.
struct PinState {
    bool output;  // the port drives it (TRIS bit clear); RA4 only pulls low
    bool level;   // the level on the pin: driven by the port, from outside, or pulled up
    bool driven;  // something outside drives it
    double volts; // the voltage on the pin
};

// Why Run or Step returned.
enum class StopReason {
    CycleLimit, // at least the asked-for cycles have passed (also while asleep)
    Breakpoint, // the next instruction lies at one of the breakpoint addresses
    Stepped,    // Step executed one instruction (or slept until a wake-up)
    Asleep,     // Step: asleep, and nothing inside the machine will wake it
};

// Addresses 000H to 3FFH at which Run stops before executing.
using Breakpoints = std::bitset<ProgramSize>;

// The oscillator kinds of the configuration word's FOSC bits.
enum class Oscillator : std::uint8_t { LP = 0, XT = 1, HS = 2, RC = 3 };

// Configuration word bits.
inline constexpr std::uint16_t ConfigFosc = 0x0003;
inline constexpr std::uint16_t ConfigWdte = 0x0004;  // 1 = watchdog on
inline constexpr std::uint16_t ConfigPwrte = 0x0008; // 1 = power-up timer on
inline constexpr std::uint16_t ConfigCp = 0x0010;    // 0 = code protected

// A special function register: its name in the register definitions and file address.
struct SpecialRegister {
    std::string_view name;
    std::uint8_t address; // bank 1 registers at 80H and above
};
// The special function registers but INDF, in the order of their addresses: TMR0, PCL,
// STATUS, FSR, PORTA, PORTB, ADCON0, ADRES, PCLATH, INTCON, OPTION, TRISA, TRISB, ADCON1.
extern const std::array<SpecialRegister, 14> SpecialRegisters;
// The file address of INDF or a special function register by its name in the register
// definitions (OPTION_REG as well as OPTION), any letter case.
std::optional<std::uint8_t> RegisterByName(std::string_view name);

inline constexpr std::uint8_t RamStart = 0x0C; // general purpose bytes, seen in both banks
inline constexpr std::uint8_t RamEnd = 0x2F;
inline constexpr double NominalWatchdogSeconds = 0.018;

class Machine {
public:
    explicit Machine(const Program& program = {}, std::uint16_t config = DefaultConfig);

    // Loads another program and configuration word, then resets the machine.
    void Load(const Program& program, std::uint16_t config = DefaultConfig);

    // Power-on reset: registers to their power-on values, cycle count to 0, awake.
    // The inputs from outside stay as they are.
    void Reset();

    // Executes the instruction at PC (or, asleep, waits until a wake-up).
    StopReason Step();
    // A CALL runs until it has returned (or a breakpoint or the cycle limit stops it);
    // any other instruction is one Step.
    StopReason StepOver(std::uint64_t cycleLimit, const Breakpoints& breakpoints);
    // Runs until Cycles() >= cycleLimit or the PC reaches a breakpoint (the instruction
    // at PC when Run is called is executed even if it has a breakpoint).
    StopReason Run(std::uint64_t cycleLimit, const Breakpoints& breakpoints);

    // The oscillator frequency (default 4 MHz): the watchdog's and the A/D converter's
    // RC clock in cycles, and the time.
    void SetClock(double hertz);
    double Clock() const { return clockHz_; }
    std::uint64_t Cycles() const { return cycles_; }
    // Instructions executed since the reset.
    std::uint64_t Instructions() const { return instructions_; }
    double ElapsedSeconds() const { return static_cast<double>(cycles_) * 4.0 / clockHz_; }

    // Core state.
    std::uint8_t W() const { return w_; }
    void SetW(std::uint8_t value) { w_ = value; }
    std::uint16_t PC() const { return pc_; }
    void SetPC(std::uint16_t address);
    // The return addresses on the stack, top first, as many as are pushed (at most 8).
    std::vector<std::uint16_t> Stack() const;
    bool Sleeping() const { return sleeping_; }
    // Asleep, and neither the watchdog, an enabled pin interrupt nor a running A/D
    // conversion on its RC clock can wake it.
    bool SleepsForever() const;

    // A file register by its address (00H-FFH, bank 1 from 80H) as the instruction at PC
    // would read it, without the read's side effects: INDF shows the register FSR points
    // at, PCL the low byte of PC + 1.
    std::uint8_t Peek(std::uint8_t address) const;
    // Writes a register as a debugger does: no timer inhibit, no prescaler clear, no
    // conversion start; read-only bits (TO, PD) are set as given. PCL jumps as a write by
    // the program does: PC := PCLATH<4:0> and the value.
    void Poke(std::uint8_t address, std::uint8_t value);

    // Prescaler count and ratio: counts towards TMR0 or the watchdog, as PSA says.
    unsigned PrescalerCount() const;
    unsigned PrescalerRatio() const;

    // Program memory and configuration.
    const Program& LoadedProgram() const { return program_; }
    std::uint16_t Config() const { return config_; }
    bool WatchdogEnabled() const { return (config_ & ConfigWdte) != 0; }
    bool PowerUpTimerEnabled() const { return (config_ & ConfigPwrte) != 0; }
    Oscillator OscillatorKind() const { return static_cast<Oscillator>(config_ & ConfigFosc); }
    bool CodeProtected() const { return (config_ & ConfigCp) == 0; }
    // The time from power-on to the first instruction: the power-up timer's nominal 72 ms
    // when enabled, plus the oscillator start-up of 1024 periods for LP, XT and HS.
    double StartUpSeconds() const;

    // The watchdog period in cycles with the current prescaler assignment.
    std::uint64_t WatchdogPeriodCycles() const;

    // Inputs from outside. A driven pin takes the level (0 V or VDD) or voltage given
    // until released; an analog input reads the voltage of its pin.
    void DrivePin(Pin pin, bool level);
    void DrivePinVoltage(Pin pin, double volts);
    void ReleasePin(Pin pin);
    void SetSupplyVoltage(double volts); // VDD, default 5 V
    double SupplyVoltage() const { return vdd_; }
    PinState PinAt(Pin pin) const;

private:
    // A program word decoded once at load.
    struct Op {
        isa::Mnemonic mnemonic = isa::Mnemonic::NOP;
        std::uint8_t handler = 0; // the run loop's for this form of the instruction
        std::uint8_t file = 0;    // f
        std::uint8_t value = 0;   // k8, the bit's mask, or the TRIS port
        bool toFile = false;      // d
        std::uint16_t target = 0; // k11; of a skip with a GOTO after it, the GOTO's
    };

    void Predecode();
    void WatchdogReset();

    template <bool WithBreakpoints>
    StopReason RunLoop(std::uint64_t cycleLimit, const Breakpoints* breakpoints);
    // PC and the counts as the run loop keeps them, in registers.
    struct RunState {
        unsigned pc; // full width: no partial-register merges in its chain
        std::uint64_t cycles;
        std::uint64_t instructions;
        std::uint64_t lookAt;
    };
    void Spill(const RunState& run);
    StopReason StopAtBreakpoint(const RunState& run, bool held, std::uint8_t late);
    void Fill(RunState& run) const;

    // An instruction's handler: its file operand plain (the same register in both banks,
    // read and written straight from storage), a GOTO after a skip taken along.
    template <isa::Mnemonic M, bool Plain, bool TakeGoto>
    [[gnu::always_inline]] void Execute(const Op& op, RunState& run);
    void ExecuteOne(const Op& op, RunState& run);
    template <bool Plain> std::uint8_t FileAddress(const Op& op) const;
    template <bool Plain, bool TakeGoto>
    unsigned SkipIfZero(const Op& op, RunState& run, std::uint8_t address, std::uint8_t result,
                        unsigned cycles);
    unsigned FollowingGoto(const Op& op, RunState& run, unsigned cycles);
    unsigned Skip(unsigned& pc);
    template <bool Plain>
    void Store(RunState& run, const Op& op, std::uint8_t address, std::uint8_t value,
               bool setsFlags = true);
    template <bool Plain>
    void StoreWithZ(RunState& run, const Op& op, std::uint8_t address, unsigned value);
    void SetFlags(std::uint8_t flagMask, std::uint8_t flags);
    void Push(std::uint16_t address);
    std::uint16_t Pop();
    unsigned JumpTarget(std::uint16_t target) const;
    void Sleep();

    void Tick(unsigned cycles);
    void TimerCycles(unsigned cycles);
    void SlowEvents();
    void ScheduleEvents();
    void FindNextEvent();
    void SleepUntil(std::uint64_t cycleLimit);
    void WakeUp(bool byWatchdog);
    bool WakeRequested() const;
    bool InterruptPending() const;
    bool Boundary();
    void Interrupt(unsigned entryCycles);
    template <bool Plain> std::uint8_t ReadAt(std::uint8_t address, RunState& run);
    template <bool Plain>
    void WriteAt(RunState& run, std::uint8_t address, std::uint8_t value, bool setsFlags);
    std::uint8_t ReadSlow(std::uint8_t address);
    void WriteSlow(std::uint8_t address, std::uint8_t value, bool setsFlags);
    std::uint8_t ReadRegister(std::uint8_t address) const;
    void WriteRegister(std::uint8_t address, std::uint8_t value);
    void StoreRegister(std::uint8_t address, std::uint8_t value);

    void TimerInput(unsigned edges);
    void ClearWatchdog(std::uint64_t cycle);
    void SettlePrescaler();
    std::uint64_t WatchdogDue() const;
    void ScheduleWatchdog();
    double ConversionSeconds() const;
    void StartConversion();
    void FinishConversion();
    std::uint8_t ConversionResult() const;

    std::uint8_t AnalogPins() const;
    unsigned PortLatches() const;
    unsigned PortDrivenPins() const;
    unsigned PulledUpPins() const;
    double PinVolts(Pin pin) const;
    unsigned PinLevels() const;
    void UpdatePins(bool detectEdges);
    void UpdateDrivenLevels();
    void PortBMismatch();

    Program program_;
    std::uint16_t config_ = DefaultConfig;
    std::array<Op, 0x2000> ops_{}; // by the 13-bit PC: the program and its mirrors above 3FFH

    double clockHz_ = 4'000'000.0;
    double vdd_ = 5.0;
    std::uint64_t cycles_ = 0;
    std::uint64_t instructions_ = 0;

    // Core.
    std::uint8_t w_ = 0;
    std::uint16_t pc_ = 0;
    std::array<std::uint16_t, 8> stack_{};
    std::uint8_t stackPointer_ = 0;
    std::uint8_t stackDepth_ = 0;
    bool sleeping_ = false;
    bool holdInterrupt_ = false;      // woken: the next instruction runs before the vector
    std::uint8_t lateFlags_ = 0;      // INTCON flags the interrupt logic sees one instruction late
    bool afterLateFlags_ = false;     // the last boundary held late flags back
    std::uint64_t lateFlagsSeen_ = 0; // the cycle of that boundary
    bool pclWritten_ = false;         // since that boundary
    bool timerCountsJump_ = false;    // TMR0 is yet to count a PCL write's second cycle

    // Data memory by canonical address: bank 0 at 00H-7FH, bank 1's own at 80H-FFH.
    std::array<std::uint8_t, 256> file_{};
    std::uint8_t bank_ = 0; // RP0 as the bank bit of a file address

    // TMR0 and the shared prescaler.
    unsigned prescaler_ = 0;
    unsigned tmr0Inhibit_ = 0; // cycles during which a write holds TMR0
    bool internalClock_ = false;
    bool timerActive_ = false; // internal clock or a write's hold: TMR0 needs each cycle

    // Watchdog: its time-out comes a period after the cycle it was cleared at.
    std::uint64_t watchdogCleared_ = 0;
    std::uint64_t prescalerToWatchdog_ = 0; // the cycle of OPTION's last write or the reset
    std::uint64_t watchdogPeriod_ = 0;

    // A/D: the cycle the running conversion ends.
    bool converting_ = false;
    std::uint8_t sampledResult_ = 0;
    std::uint64_t conversionDue_ = 0;

    // The earliest cycle at which one of the above needs attention.
    std::uint64_t nextEvent_ = 0;
    std::uint64_t lookAt_ = 0; // Run's next look beyond the next instruction

    // Pins.
    unsigned drivenPins_ = 0; // driven from outside, a bit for each pin in Pin order
    unsigned drivenHigh_ = 0; // their voltages at VDD / 2 or above
    std::array<double, PinCount> drivenVolts_{};
    std::uint8_t pinsA_ = 0;       // levels of RA4:RA0
    std::uint8_t pinsB_ = 0;       // levels of RB7:RB0
    std::uint8_t portBOnRead_ = 0; // RB7:RB4 as the last PORTB read saw them
};

} // namespace sim

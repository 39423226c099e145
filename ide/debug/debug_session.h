// A program under the debugger: the simulated machine, its line table, breakpoints, the run
// in progress and the state before the last command, so that views can show what changed.
// No screen: the IDE's debug windows and commands read and drive it.
#pragma once

#include "ide/debug/line_table.h"
#include "sim/machine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ide {

// Why a step or a run ended.
enum class DebugStop {
    Stepped,    // one instruction (or a CALL stepped over) is done
    Breakpoint, // the next instruction has a breakpoint
    Target,     // the next instruction is the one run to
    Asleep,     // SLEEP, and nothing can wake the machine
};

// What the views compare with to mark a changed value.
struct MachineSnapshot {
    std::uint8_t W = 0;
    std::uint16_t PC = 0;
    std::uint64_t Cycles = 0;
    std::array<std::uint8_t, 256> Files{}; // by address as Peek reads them
    std::vector<std::uint16_t> Stack;
    std::array<sim::PinState, sim::PinCount> Pins{};
};

MachineSnapshot TakeSnapshot(const sim::Machine& machine);

class DebugSession {
public:
    // Loads the program and stops at the reset vector.
    void Load(const sim::Program& program, std::uint16_t config, LineTable lines);
    void Unload();
    bool IsLoaded() const { return loaded_; }

    sim::Machine& Machine() { return machine_; }
    const sim::Machine& Machine() const { return machine_; }
    const LineTable& Lines() const { return lines_; }
    // The machine as it was before the last step, run or reset.
    const MachineSnapshot& Before() const { return before_; }

    void SetBreakpoints(const std::vector<std::uint16_t>& addresses);
    bool HasBreakpoint(std::uint16_t address) const;

    // Power-on reset; the inputs from outside stay.
    void Reset();
    DebugStop StepInto();
    // A CALL starts a run to the instruction after it; anything else is one step.
    // nullopt: the run goes on in slices.
    std::optional<DebugStop> StepOver();
    // Starts a run to a breakpoint, to target when given, or to a SLEEP nothing can wake.
    void StartRun(std::optional<std::uint16_t> target = std::nullopt);
    bool IsRunning() const { return running_; }
    // Runs at most cycles more; nullopt while the run goes on.
    std::optional<DebugStop> RunSlice(std::uint64_t cycles);
    // Ends the run where it is (Esc).
    void StopRun() { running_ = false; }

private:
    void MarkBefore();

    sim::Machine machine_;
    LineTable lines_;
    bool loaded_ = false;
    sim::Breakpoints breakpoints_;
    MachineSnapshot before_;
    bool running_ = false;
    bool sliceStarted_ = false; // a slice of this run has executed something
    std::optional<std::uint16_t> target_;
};

} // namespace ide

#include "ide/debug/debug_session.h"

namespace ide {

namespace {

constexpr std::uint16_t CallMask = 0x3800;
constexpr std::uint16_t CallCode = 0x2000;

std::size_t BitOf(std::uint16_t address) {
    return address % sim::ProgramSize;
}

} // namespace

MachineSnapshot TakeSnapshot(const sim::Machine& machine) {
    MachineSnapshot snapshot;
    snapshot.W = machine.W();
    snapshot.PC = machine.PC();
    snapshot.Cycles = machine.Cycles();
    for (unsigned address = 0; address < snapshot.Files.size(); ++address)
        snapshot.Files[address] = machine.Peek(static_cast<std::uint8_t>(address));
    snapshot.Stack = machine.Stack();
    for (int pin = 0; pin < sim::PinCount; ++pin)
        snapshot.Pins[static_cast<std::size_t>(pin)] = machine.PinAt(static_cast<sim::Pin>(pin));
    return snapshot;
}

void DebugSession::Load(const sim::Program& program, std::uint16_t config, LineTable lines) {
    machine_.Load(program, config);
    lines_ = std::move(lines);
    loaded_ = true;
    running_ = false;
    MarkBefore();
}

void DebugSession::Unload() {
    loaded_ = false;
    running_ = false;
    lines_ = LineTable();
}

void DebugSession::SetBreakpoints(const std::vector<std::uint16_t>& addresses) {
    breakpoints_.reset();
    for (std::uint16_t address : addresses)
        breakpoints_.set(BitOf(address));
}

bool DebugSession::HasBreakpoint(std::uint16_t address) const {
    return breakpoints_.test(BitOf(address));
}

void DebugSession::MarkBefore() {
    before_ = TakeSnapshot(machine_);
}

void DebugSession::Reset() {
    MarkBefore();
    running_ = false;
    machine_.Reset();
}

DebugStop DebugSession::StepInto() {
    MarkBefore();
    running_ = false;
    return machine_.Step() == sim::StopReason::Asleep ? DebugStop::Asleep : DebugStop::Stepped;
}

std::optional<DebugStop> DebugSession::StepOver() {
    std::uint16_t pc = machine_.PC();
    std::uint16_t word = machine_.LoadedProgram().Words[BitOf(pc)];
    if ((word & CallMask) != CallCode) return StepInto();
    StartRun(static_cast<std::uint16_t>((pc + 1) & 0x1FFF));
    return std::nullopt;
}

void DebugSession::StartRun(std::optional<std::uint16_t> target) {
    MarkBefore();
    running_ = true;
    sliceStarted_ = false;
    target_ = target;
}

std::optional<DebugStop> DebugSession::RunSlice(std::uint64_t cycles) {
    if (!running_) return DebugStop::Stepped;
    sim::Breakpoints stops = breakpoints_;
    if (target_) stops.set(BitOf(*target_));
    auto stoppedAt = [&]() -> std::optional<DebugStop> {
        std::uint16_t pc = machine_.PC();
        if (target_ && BitOf(pc) == BitOf(*target_)) return DebugStop::Target;
        if (breakpoints_.test(BitOf(pc))) return DebugStop::Breakpoint;
        return std::nullopt;
    };
    // A run starting on a breakpoint leaves it; a later slice stops on one it ended at.
    if (sliceStarted_) {
        if (auto stop = stoppedAt()) {
            running_ = false;
            return stop;
        }
    }
    std::uint64_t start = machine_.Cycles();
    sim::StopReason why = machine_.Run(start + cycles, stops);
    if (machine_.Cycles() != start) sliceStarted_ = true;
    std::optional<DebugStop> stop;
    if (why == sim::StopReason::Breakpoint)
        stop = stoppedAt();
    else if (machine_.SleepsForever())
        stop = DebugStop::Asleep;
    if (stop) running_ = false;
    return stop;
}

} // namespace ide

#include "sim/machine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace sim {

namespace {

// Canonical register addresses: bank 1's own registers keep their 80H addresses.
constexpr std::uint8_t INDF = 0x00, TMR0 = 0x01, PCL = 0x02, STATUS = 0x03, FSR = 0x04,
                       PORTA = 0x05, PORTB = 0x06, Unimplemented = 0x07, ADCON0 = 0x08,
                       ADRES = 0x09, PCLATH = 0x0A, INTCON = 0x0B, OPTION_REG = 0x81, TRISA = 0x85,
                       TRISB = 0x86, ADCON1 = 0x88;

// STATUS bits.
constexpr std::uint8_t C = 0x01, DC = 0x02, Z = 0x04, PD = 0x08, TO = 0x10, RP0 = 0x20;
// INTCON bits.
constexpr std::uint8_t RBIF = 0x01, INTF = 0x02, T0IF = 0x04, INTE = 0x10, RBIE = 0x08, ADIE = 0x40,
                       GIE = 0x80;
// OPTION_REG bits.
constexpr std::uint8_t PSA = 0x08, T0SE = 0x10, T0CS = 0x20, INTEDG = 0x40, RBPU = 0x80;
// ADCON0 bits.
constexpr std::uint8_t ADON = 0x01, ADIF = 0x02, GO = 0x04;

constexpr std::uint64_t Never = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint16_t PcMask = 0x1FFF;
constexpr std::uint16_t MemoryMask = ProgramSize - 1;
constexpr unsigned GotoCycles = 2;

// The register a file address (bank bit 7 included) reaches.
constexpr std::array<std::uint8_t, 256> MakeAliases() {
    std::array<std::uint8_t, 256> alias{};
    for (unsigned address = 0; address < 256; ++address) {
        const unsigned low = address & 0x7F;
        const bool bank1 = address & 0x80;
        if (low > RamEnd || low == Unimplemented)
            alias[address] = Unimplemented;
        else if (low == TMR0 || low == PORTA || low == PORTB || low == ADCON0)
            alias[address] = static_cast<std::uint8_t>(bank1 ? low | 0x80 : low);
        else // RAM and the other registers: the bank-0 address
            alias[address] = static_cast<std::uint8_t>(low);
    }
    return alias;
}
constexpr std::array<std::uint8_t, 256> Alias = MakeAliases();

// Registers read straight from storage, and written straight to it.
constexpr std::array<bool, 256> MakePlain(bool forWrite) {
    std::array<bool, 256> plain{};
    for (unsigned a = RamStart; a <= RamEnd; ++a)
        plain[a] = true;
    plain[FSR] = plain[ADRES] = true;
    if (!forWrite) {
        for (std::uint8_t a : {TMR0, STATUS, Unimplemented, ADCON0, PCLATH, INTCON, OPTION_REG,
                               TRISA, TRISB, ADCON1})
            plain[a] = true;
    }
    return plain;
}
constexpr std::array<bool, 256> PlainRead = MakePlain(false);
constexpr std::array<bool, 256> PlainWrite = MakePlain(true);

constexpr std::string_view PinNames[PinCount] = {"RA0", "RA1", "RA2", "RA3", "RA4", "RB0", "RB1",
                                                 "RB2", "RB3", "RB4", "RB5", "RB6", "RB7"};

constexpr int Bit(Pin pin) {
    return pin <= Pin::RA4 ? static_cast<int>(pin) : static_cast<int>(pin) - 5;
}
constexpr bool OnPortB(Pin pin) {
    return pin >= Pin::RB0;
}

std::uint8_t Mask8(unsigned value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The run loop's handlers of predecoded ops, H(mnemonic, plain, takesGoto): a file operand
// may be plain (the same register in both banks, read and written straight from storage),
// and a skip may take the GOTO after it along.
// clang-format off
#define SIM_HANDLERS(H)                                                                        \
    H(ADDWF, false, false)  H(ADDWF, true, false)                                              \
    H(ANDWF, false, false)  H(ANDWF, true, false)                                              \
    H(CLRF, false, false)   H(CLRF, true, false)                                               \
    H(CLRW, false, false)                                                                      \
    H(COMF, false, false)   H(COMF, true, false)                                               \
    H(DECF, false, false)   H(DECF, true, false)                                               \
    H(DECFSZ, false, false) H(DECFSZ, true, false) H(DECFSZ, false, true) H(DECFSZ, true, true) \
    H(INCF, false, false)   H(INCF, true, false)                                               \
    H(INCFSZ, false, false) H(INCFSZ, true, false) H(INCFSZ, false, true) H(INCFSZ, true, true) \
    H(IORWF, false, false)  H(IORWF, true, false)                                              \
    H(MOVF, false, false)   H(MOVF, true, false)                                               \
    H(MOVWF, false, false)  H(MOVWF, true, false)                                              \
    H(NOP, false, false)                                                                       \
    H(RLF, false, false)    H(RLF, true, false)                                                \
    H(RRF, false, false)    H(RRF, true, false)                                                \
    H(SUBWF, false, false)  H(SUBWF, true, false)                                              \
    H(SWAPF, false, false)  H(SWAPF, true, false)                                              \
    H(XORWF, false, false)  H(XORWF, true, false)                                              \
    H(BCF, false, false)    H(BCF, true, false)                                                \
    H(BSF, false, false)    H(BSF, true, false)                                                \
    H(BTFSC, false, false)  H(BTFSC, true, false)  H(BTFSC, false, true)  H(BTFSC, true, true)  \
    H(BTFSS, false, false)  H(BTFSS, true, false)  H(BTFSS, false, true)  H(BTFSS, true, true)  \
    H(ADDLW, false, false)  H(ANDLW, false, false) H(CALL, false, false)  H(CLRWDT, false, false) \
    H(GOTO, false, false)   H(IORLW, false, false) H(MOVLW, false, false) H(RETFIE, false, false) \
    H(RETLW, false, false)  H(RETURN, false, false) H(SLEEP, false, false) H(SUBLW, false, false) \
    H(XORLW, false, false)  H(OPTION, false, false) H(TRIS, false, false)
// clang-format on

#define SIM_HANDLER_NAME(mnemonic, plain, takesGoto) mnemonic##_##plain##_##takesGoto
#define SIM_HANDLER_ENUM(mnemonic, plain, takesGoto) SIM_HANDLER_NAME(mnemonic, plain, takesGoto),
enum Handler : std::uint8_t { SIM_HANDLERS(SIM_HANDLER_ENUM) };

// The handler of an instruction's form; -1 when the list has none.
// NOLINTNEXTLINE(readability-function-size): one test per handler of the list
constexpr int HandlerIndex(isa::Mnemonic mnemonic, bool plain, bool takesGoto) {
#define SIM_HANDLER_MATCH(m, p, g)                                                                 \
    if (mnemonic == isa::Mnemonic::m && plain == (p) && takesGoto == (g))                          \
        return SIM_HANDLER_NAME(m, p, g);
    SIM_HANDLERS(SIM_HANDLER_MATCH)
#undef SIM_HANDLER_MATCH
    return -1;
}

constexpr bool IsSkip(isa::Mnemonic mnemonic) {
    using enum isa::Mnemonic;
    return mnemonic == DECFSZ || mnemonic == INCFSZ || mnemonic == BTFSC || mnemonic == BTFSS;
}
constexpr bool HasFileOperand(isa::Mnemonic mnemonic) {
    using enum isa::OperandForm;
    const isa::OperandForm form = isa::Lookup(mnemonic).form;
    return form == File || form == FileDest || form == FileBit;
}

constexpr bool EveryFormHasAHandler() {
    for (const isa::Instruction& instruction : isa::InstructionSet) {
        const isa::Mnemonic m = instruction.mnemonic;
        for (const bool plain : {false, true})
            for (const bool takesGoto : {false, true})
                if ((!plain || HasFileOperand(m)) && (!takesGoto || IsSkip(m)) &&
                    HandlerIndex(m, plain, takesGoto) < 0)
                    return false;
    }
    return true;
}
static_assert(EveryFormHasAHandler());

// Instructions that read their file register, and those that write it.
constexpr bool ReadsFile(isa::Mnemonic mnemonic) {
    return isa::Lookup(mnemonic).form != isa::OperandForm::File;
}
constexpr bool WritesFile(isa::Mnemonic mnemonic, bool toFile) {
    using enum isa::Mnemonic;
    if (mnemonic == BTFSC || mnemonic == BTFSS) return false;
    return isa::Lookup(mnemonic).form != isa::OperandForm::FileDest || toFile;
}

} // namespace

const std::array<SpecialRegister, 14> SpecialRegisters = {{
    {"TMR0", TMR0},
    {"PCL", PCL},
    {"STATUS", STATUS},
    {"FSR", FSR},
    {"PORTA", PORTA},
    {"PORTB", PORTB},
    {"ADCON0", ADCON0},
    {"ADRES", ADRES},
    {"PCLATH", PCLATH},
    {"INTCON", INTCON},
    {"OPTION", OPTION_REG},
    {"TRISA", TRISA},
    {"TRISB", TRISB},
    {"ADCON1", ADCON1},
}};

std::optional<Pin> PinByName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < PinCount; ++i)
        if (PinNames[i] == upper) return static_cast<Pin>(i);
    if (upper.size() == 3 && upper.starts_with("AN") && upper[2] >= '0' && upper[2] <= '3')
        return static_cast<Pin>(upper[2] - '0');
    return std::nullopt;
}

std::optional<std::uint8_t> RegisterByName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "OPTION_REG") upper = "OPTION";
    if (upper == "INDF") return std::uint8_t{0x00};
    for (const SpecialRegister& special : SpecialRegisters)
        if (special.name == upper) return special.address;
    return std::nullopt;
}

std::string_view PinName(Pin pin) {
    return PinNames[static_cast<int>(pin)];
}

Machine::Machine(const Program& program, std::uint16_t config) {
    Load(program, config);
}

void Machine::Load(const Program& program, std::uint16_t config) {
    program_ = program;
    config_ = config;
    Predecode();
    Reset();
}

void Machine::Predecode() {
    const auto wordAt = [this](std::size_t address) {
        return static_cast<std::uint16_t>(program_.Words[address & MemoryMask] & isa::WordMask);
    };
    for (std::size_t address = 0; address < ProgramSize; ++address) {
        const std::uint16_t word = wordAt(address);
        // A run of one word (the erased rest of the memory) is decoded once.
        if (address > 0 && word == wordAt(address - 1)) {
            ops_[address] = ops_[address - 1];
            continue;
        }
        Op op;
        if (const isa::Instruction* instruction = isa::Decode(word)) {
            op.mnemonic = instruction->mnemonic;
            op.file = isa::FileOf(word);
            op.toFile = isa::ToFile(word);
            op.target = isa::AddressOf(word);
            switch (instruction->form) {
            case isa::OperandForm::FileBit:
                op.value = static_cast<std::uint8_t>(1u << isa::BitOf(word));
                break;
            case isa::OperandForm::Tris:
                op.value = isa::TrisPortOf(word);
                break;
            default:
                op.value = isa::LiteralOf(word);
            }
        }
        ops_[address] = op;
    }
    for (std::size_t address = 0; address < ProgramSize; ++address) {
        Op& op = ops_[address];
        // Inside a run of one word, the op and the one after it are those of the op before.
        if (address > 0 && wordAt(address - 1) == wordAt(address) &&
            wordAt(address + 1) == wordAt(address)) {
            op = ops_[address - 1];
            continue;
        }
        const std::uint8_t f = op.file;
        const bool plain = HasFileOperand(op.mnemonic) && Alias[f] == f && Alias[f | 0x80] == f &&
                           (!ReadsFile(op.mnemonic) || PlainRead[f]) &&
                           (!WritesFile(op.mnemonic, op.toFile) || PlainWrite[f]);
        // A skip that does not skip a GOTO may take the GOTO along, its target at hand.
        const Op& next = ops_[(address + 1) & MemoryMask];
        const bool takesGoto = IsSkip(op.mnemonic) && next.mnemonic == isa::Mnemonic::GOTO;
        if (takesGoto) op.target = next.target;
        op.handler = static_cast<std::uint8_t>(HandlerIndex(op.mnemonic, plain, takesGoto));
    }
    for (std::size_t mirror = ProgramSize; mirror < ops_.size(); mirror += ProgramSize)
        std::copy_n(ops_.begin(), ProgramSize, ops_.begin() + static_cast<std::ptrdiff_t>(mirror));
}

void Machine::Reset() {
    file_.fill(0);
    file_[STATUS] = TO | PD;
    bank_ = 0;
    file_[OPTION_REG] = 0xFF;
    file_[TRISA] = 0x1F;
    file_[TRISB] = 0xFF;
    w_ = 0;
    pc_ = ResetVector;
    stack_.fill(0);
    stackPointer_ = 0;
    stackDepth_ = 0;
    sleeping_ = false;
    holdInterrupt_ = false;
    lateFlags_ = 0;
    afterLateFlags_ = false;
    pclWritten_ = false;
    cycles_ = 0;
    instructions_ = 0;
    prescaler_ = 0;
    tmr0Inhibit_ = 0;
    internalClock_ = false;
    timerActive_ = false;
    converting_ = false;
    watchdogCleared_ = 0;
    prescalerToWatchdog_ = 0;
    ScheduleWatchdog();
    UpdatePins(false);
    portBOnRead_ = pinsB_ & 0xF0;
}

void Machine::WatchdogReset() {
    pc_ = ResetVector;
    file_[STATUS] = static_cast<std::uint8_t>((file_[STATUS] & (Z | DC | C)) | PD);
    bank_ = 0;
    file_[PCLATH] = 0;
    file_[INTCON] &= RBIF;
    file_[OPTION_REG] = 0xFF;
    file_[TRISA] = 0x1F;
    file_[TRISB] = 0xFF;
    file_[ADCON0] = 0;
    file_[ADCON1] = 0;
    stackPointer_ = 0;
    stackDepth_ = 0;
    internalClock_ = false;
    converting_ = false;
    tmr0Inhibit_ = 0;
    timerActive_ = false;
    prescaler_ = 0;
    watchdogCleared_ = cycles_;
    prescalerToWatchdog_ = cycles_;
    ScheduleWatchdog();
    UpdatePins(true);
}

// ---- running ----

StopReason Machine::Step() {
    if (cycles_ >= nextEvent_) SlowEvents();
    if (sleeping_) {
        SleepUntil(Never);
        return sleeping_ ? StopReason::Asleep : StopReason::Stepped;
    }
    Boundary();
    holdInterrupt_ = false;
    RunState run;
    Fill(run);
    ExecuteOne(ops_[run.pc & MemoryMask], run);
    Spill(run);
    if (cycles_ >= nextEvent_) SlowEvents();
    return StopReason::Stepped;
}

StopReason Machine::StepOver(std::uint64_t cycleLimit, const Breakpoints& breakpoints) {
    if (sleeping_ || ops_[pc_ & MemoryMask].mnemonic != isa::Mnemonic::CALL) return Step();
    // Run to the return address at the same stack depth; deeper passes are recursion.
    const std::uint16_t returnAddress = static_cast<std::uint16_t>((pc_ + 1) & PcMask);
    const std::uint8_t depth = stackDepth_;
    Breakpoints stops = breakpoints;
    stops.set(returnAddress & MemoryMask);
    Step();
    for (;;) {
        if (pc_ == returnAddress && stackDepth_ == depth) return StopReason::Stepped;
        const StopReason why = Run(cycleLimit, stops);
        if (why != StopReason::Breakpoint) return why;
        if (pc_ == returnAddress && stackDepth_ == depth) return StopReason::Stepped;
        if (breakpoints.test(pc_ & MemoryMask)) return StopReason::Breakpoint;
    }
}

StopReason Machine::Run(std::uint64_t cycleLimit, const Breakpoints& breakpoints) {
    return breakpoints.none() ? RunLoop<false>(cycleLimit, nullptr)
                              : RunLoop<true>(cycleLimit, &breakpoints);
}

// Between instructions the loop only compares the cycle count with lookAt_: the next
// event, the limit, or 0 when something may have raised an interrupt or put it to sleep.
// Each op's handler ends in the dispatch of the next one, so that each of a loop's jumps is
// predicted apart; without breakpoints a skip that does not skip a GOTO may take it along.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic" // the handlers' addresses: labels as values
template <bool WithBreakpoints>
// NOLINTNEXTLINE(readability-function-size): one label and dispatch per handler of the list
StopReason Machine::RunLoop(std::uint64_t cycleLimit, const Breakpoints* breakpoints) {
#define SIM_HANDLER_ADDRESS(m, p, g) &&SIM_HANDLER_NAME(m, p, g),
    static const void* const handlers[] = {SIM_HANDLERS(SIM_HANDLER_ADDRESS)};
#undef SIM_HANDLER_ADDRESS
    bool first = true;
    lookAt_ = 0;
    RunState run;
    Fill(run);
    const Op* op = nullptr;
look : {
    Spill(run);
    if (cycles_ >= nextEvent_) SlowEvents();
    if (sleeping_) {
        SleepUntil(cycleLimit);
        if (sleeping_) return StopReason::CycleLimit;
    }
    if (cycles_ >= cycleLimit) return StopReason::CycleLimit;
    const bool held = holdInterrupt_;
    const std::uint8_t late = lateFlags_;
    const bool interrupted = Boundary();
    holdInterrupt_ = false;
    if (interrupted && cycles_ >= cycleLimit) return StopReason::CycleLimit;
    // A held interrupt is looked at again after the next instruction.
    lookAt_ = held || late ? 0 : std::min(cycleLimit, nextEvent_);
    Fill(run);
    if constexpr (WithBreakpoints) {
        if (!first && breakpoints->test(run.pc & MemoryMask))
            return StopAtBreakpoint(run, held, late);
        first = false;
    }
    op = &ops_[run.pc];
    goto* handlers[op->handler];
}
// clang-format off
#define SIM_HANDLER_BODY(m, p, g)                                                                  \
    SIM_HANDLER_NAME(m, p, g):                                                                     \
    Execute<isa::Mnemonic::m, p, (g) && !WithBreakpoints>(*op, run);                               \
    if (run.cycles >= run.lookAt) goto look;                                                       \
    if constexpr (WithBreakpoints)                                                                 \
        if (breakpoints->test(run.pc & MemoryMask)) return StopAtBreakpoint(run, false, 0);        \
    op = &ops_[run.pc];                                                                            \
    goto* handlers[op->handler];
    // clang-format on
    SIM_HANDLERS(SIM_HANDLER_BODY)
#undef SIM_HANDLER_BODY
}
#pragma GCC diagnostic pop

// Before the instruction at a breakpoint, with the interrupt logic's state of its boundary.
[[gnu::always_inline]] inline StopReason Machine::StopAtBreakpoint(const RunState& run, bool held,
                                                                   std::uint8_t late) {
    holdInterrupt_ = held;
    lateFlags_ = late;
    Spill(run);
    return StopReason::Breakpoint;
}

// Step's dispatch: the handler's instruction, no GOTO taken along.
// NOLINTNEXTLINE(readability-function-size): one case per handler of the list
[[gnu::always_inline]] inline void Machine::ExecuteOne(const Op& op, RunState& run) {
    switch (op.handler) {
#define SIM_HANDLER_CASE(m, p, g)                                                                  \
    case SIM_HANDLER_NAME(m, p, g):                                                                \
        Execute<isa::Mnemonic::m, p, false>(op, run);                                              \
        break;
        SIM_HANDLERS(SIM_HANDLER_CASE)
#undef SIM_HANDLER_CASE
    }
}

void Machine::SleepUntil(std::uint64_t cycleLimit) {
    while (sleeping_) {
        if (WakeRequested()) {
            WakeUp(false);
            return;
        }
        if (nextEvent_ >= cycleLimit) {
            if (cycleLimit != Never) cycles_ = std::max(cycles_, cycleLimit);
            return;
        }
        cycles_ = nextEvent_;
        SlowEvents();
    }
}

void Machine::WakeUp(bool byWatchdog) {
    sleeping_ = false;
    if (internalClock_) TimerInput(1);
    if (byWatchdog) file_[STATUS] &= static_cast<std::uint8_t>(~TO);
    // The instruction after SLEEP is fetched already: it runs before the vector.
    holdInterrupt_ = true;
}

[[gnu::always_inline]] inline bool Machine::WakeRequested() const {
    const auto intcon = static_cast<std::uint8_t>(file_[INTCON] & ~lateFlags_);
    return ((intcon >> 3) & intcon & (T0IF | INTF | RBIF)) != 0 ||
           ((intcon & ADIE) && (file_[ADCON0] & ADIF));
}

[[gnu::always_inline]] inline bool Machine::InterruptPending() const {
    return (file_[INTCON] & GIE) && WakeRequested();
}

bool Machine::SleepsForever() const {
    if (!sleeping_ || WakeRequested() || WatchdogEnabled()) return false;
    const std::uint8_t intcon = file_[INTCON];
    const bool conversionWakes = converting_ && (file_[ADCON0] >> 6) == 3 && (intcon & ADIE);
    return !(intcon & (INTE | RBIE)) && !conversionWakes;
}

// Between two instructions: an interrupt that is due is taken. The vector's instruction
// runs two cycles after the cycle that raised the flag: one cycle of entry after a
// one-cycle instruction, none after a two-cycle one that ran while a late flag waited
// (but one after a write to PCL, whose second cycle does not overlap the entry).
bool Machine::Boundary() {
    const bool afterLate = afterLateFlags_;
    afterLateFlags_ = lateFlags_ != 0;
    if (!holdInterrupt_ && InterruptPending()) {
        const bool entryOverlaps = afterLate && cycles_ - lateFlagsSeen_ >= 2 && !pclWritten_;
        Interrupt(entryOverlaps ? 0 : 1);
        afterLateFlags_ = false;
        lateFlags_ = 0;
        pclWritten_ = false;
        return true;
    }
    lateFlagsSeen_ = cycles_;
    lateFlags_ = 0;
    pclWritten_ = false;
    return false;
}

void Machine::Interrupt(unsigned entryCycles) {
    Push(pc_);
    file_[INTCON] &= static_cast<std::uint8_t>(~GIE);
    pc_ = InterruptVector;
    if (entryCycles) Tick(entryCycles);
}

[[gnu::always_inline]] inline void Machine::Tick(unsigned cycles) {
    cycles_ += cycles;
    if (timerActive_) TimerCycles(cycles);
}

void Machine::TimerCycles(unsigned cycles) {
    if (timerCountsJump_) {
        ++cycles;
        timerCountsJump_ = false;
    }
    const unsigned held = std::min(tmr0Inhibit_, cycles);
    tmr0Inhibit_ -= held;
    timerActive_ = internalClock_ || tmr0Inhibit_;
    if (!internalClock_ || cycles == held) return;
    if (cycles - held > 1) TimerInput(cycles - held - 1);
    // An overflow in the last cycle is seen by the interrupt logic only after the next
    // instruction.
    const bool flagged = file_[INTCON] & T0IF;
    TimerInput(1);
    if (!flagged && (file_[INTCON] & T0IF)) lateFlags_ = T0IF;
}

[[gnu::always_inline]] inline std::uint64_t Machine::WatchdogDue() const {
    return WatchdogEnabled() ? watchdogCleared_ + watchdogPeriod_ : Never;
}

void Machine::SlowEvents() {
    if (converting_ && cycles_ >= conversionDue_) FinishConversion();
    if (cycles_ >= WatchdogDue()) {
        if (sleeping_) {
            WakeUp(true);
            // Restarted, not cleared: the prescaler keeps its count.
            SettlePrescaler();
            watchdogCleared_ = cycles_;
            prescalerToWatchdog_ = cycles_;
            ScheduleWatchdog();
        } else {
            WatchdogReset();
        }
    }
    ScheduleEvents();
}

void Machine::ScheduleEvents() {
    FindNextEvent();
    lookAt_ = std::min(lookAt_, nextEvent_);
}

[[gnu::always_inline]] inline void Machine::FindNextEvent() {
    nextEvent_ = std::min(WatchdogDue(), converting_ ? conversionDue_ : Never);
}

// ---- the instructions ----

// One case per instruction of the set, kept together as the decoder's table is.
template <isa::Mnemonic M, bool Plain, bool TakeGoto>
// NOLINTNEXTLINE(readability-function-size)
[[gnu::always_inline]] inline void Machine::Execute(const Op& op, RunState& run) {
    using enum isa::Mnemonic;
    ++run.instructions;
    run.pc = (run.pc + 1) & PcMask;
    unsigned cycles = isa::Lookup(M).cycles;
    switch (M) {
    case ADDWF:
    case ADDLW: {
        const std::uint8_t address = FileAddress<Plain>(op);
        const unsigned a = M == ADDWF ? ReadAt<Plain>(address, run) : op.value;
        const unsigned sum = a + w_;
        const std::uint8_t flags = static_cast<std::uint8_t>(
            (sum > 0xFF ? C : 0) | (((a & 0xF) + (w_ & 0xF)) > 0xF ? DC : 0) |
            ((sum & 0xFF) == 0 ? Z : 0));
        if (M == ADDWF)
            Store<Plain>(run, op, address, Mask8(sum));
        else
            w_ = Mask8(sum);
        SetFlags(C | DC | Z, flags);
        break;
    }
    case SUBWF:
    case SUBLW: {
        const std::uint8_t address = FileAddress<Plain>(op);
        const unsigned a = M == SUBWF ? ReadAt<Plain>(address, run) : op.value;
        const unsigned difference = (a - w_) & 0xFF;
        const std::uint8_t flags = static_cast<std::uint8_t>(
            (a >= w_ ? C : 0) | ((a & 0xF) >= (w_ & 0xF) ? DC : 0) | (difference == 0 ? Z : 0));
        if (M == SUBWF)
            Store<Plain>(run, op, address, Mask8(difference));
        else
            w_ = Mask8(difference);
        SetFlags(C | DC | Z, flags);
        break;
    }
    case ANDWF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ReadAt<Plain>(address, run) & w_);
        break;
    }
    case IORWF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ReadAt<Plain>(address, run) | w_);
        break;
    }
    case XORWF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ReadAt<Plain>(address, run) ^ w_);
        break;
    }
    case COMF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ~ReadAt<Plain>(address, run));
        break;
    }
    case DECF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ReadAt<Plain>(address, run) - 1u);
        break;
    }
    case INCF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ReadAt<Plain>(address, run) + 1u);
        break;
    }
    case MOVF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        StoreWithZ<Plain>(run, op, address, ReadAt<Plain>(address, run));
        break;
    }
    case CLRF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        WriteAt<Plain>(run, address, 0, true);
        SetFlags(Z, Z);
        break;
    }
    case CLRW:
        w_ = 0;
        SetFlags(Z, Z);
        break;
    case ANDLW:
        w_ &= op.value;
        SetFlags(Z, w_ == 0 ? Z : 0);
        break;
    case IORLW:
        w_ |= op.value;
        SetFlags(Z, w_ == 0 ? Z : 0);
        break;
    case XORLW:
        w_ ^= op.value;
        SetFlags(Z, w_ == 0 ? Z : 0);
        break;
    case MOVLW:
        w_ = op.value;
        break;
    case DECFSZ: {
        const std::uint8_t address = FileAddress<Plain>(op);
        cycles += SkipIfZero<Plain, TakeGoto>(op, run, address,
                                              Mask8(ReadAt<Plain>(address, run) - 1u), cycles);
        break;
    }
    case INCFSZ: {
        const std::uint8_t address = FileAddress<Plain>(op);
        cycles += SkipIfZero<Plain, TakeGoto>(op, run, address,
                                              Mask8(ReadAt<Plain>(address, run) + 1u), cycles);
        break;
    }
    case RLF:
    case RRF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        const unsigned value = ReadAt<Plain>(address, run);
        const unsigned carry = file_[STATUS] & C;
        const std::uint8_t result =
            M == RLF ? Mask8(value << 1 | carry) : Mask8(value >> 1 | carry << 7);
        const unsigned carryOut = M == RLF ? value >> 7 : value & 1;
        Store<Plain>(run, op, address, result);
        SetFlags(C, carryOut ? C : 0);
        break;
    }
    case SWAPF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        const unsigned value = ReadAt<Plain>(address, run);
        Store<Plain>(run, op, address, Mask8(value << 4 | value >> 4), false);
        break;
    }
    case MOVWF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        WriteAt<Plain>(run, address, w_, false);
        break;
    }
    case NOP:
        break;
    case BCF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        WriteAt<Plain>(run, address,
                       ReadAt<Plain>(address, run) & static_cast<std::uint8_t>(~op.value), false);
        break;
    }
    case BSF: {
        const std::uint8_t address = FileAddress<Plain>(op);
        WriteAt<Plain>(run, address, ReadAt<Plain>(address, run) | op.value, false);
        break;
    }
    case BTFSC: {
        const std::uint8_t address = FileAddress<Plain>(op);
        if (!(ReadAt<Plain>(address, run) & op.value))
            cycles += Skip(run.pc);
        else if constexpr (TakeGoto)
            cycles += FollowingGoto(op, run, cycles);
        break;
    }
    case BTFSS: {
        const std::uint8_t address = FileAddress<Plain>(op);
        if (ReadAt<Plain>(address, run) & op.value)
            cycles += Skip(run.pc);
        else if constexpr (TakeGoto)
            cycles += FollowingGoto(op, run, cycles);
        break;
    }
    case CALL:
        Push(static_cast<std::uint16_t>(run.pc));
        run.pc = JumpTarget(op.target);
        break;
    case GOTO:
        run.pc = JumpTarget(op.target);
        break;
    case RETURN:
        run.pc = Pop();
        break;
    case RETLW:
        w_ = op.value;
        run.pc = Pop();
        break;
    case RETFIE:
        run.pc = Pop();
        file_[INTCON] |= GIE;
        run.lookAt = 0;
        break;
    case CLRWDT:
        ClearWatchdog(run.cycles);
        file_[STATUS] |= TO | PD;
        break;
    case SLEEP:
        Spill(run);
        Sleep();
        Fill(run);
        break;
    case OPTION:
        Spill(run);
        WriteRegister(OPTION_REG, w_);
        Fill(run);
        break;
    case TRIS:
        Spill(run);
        if (op.value == PORTA || op.value == PORTB)
            WriteRegister(static_cast<std::uint8_t>(op.value | 0x80), w_);
        Fill(run);
        break;
    }
    run.cycles += cycles;
    if (timerActive_) {
        lookAt_ = run.lookAt;
        TimerCycles(cycles);
        run.lookAt = lookAt_;
    }
}

template <bool Plain, bool TakeGoto>
[[gnu::always_inline]] inline unsigned Machine::SkipIfZero(const Op& op, RunState& run,
                                                           std::uint8_t address,
                                                           std::uint8_t result, unsigned cycles) {
    Store<Plain>(run, op, address, result, false);
    if (result == 0) return Skip(run.pc);
    if constexpr (TakeGoto) return FollowingGoto(op, run, cycles);
    return 0;
}

// The register a file operand reaches in the current bank; a plain one is the same in both.
template <bool Plain>
[[gnu::always_inline]] inline std::uint8_t Machine::FileAddress(const Op& op) const {
    if constexpr (Plain) return op.file;
    return Alias[op.file | bank_];
}

// The loop's DECFSZ/GOTO and BTFSS/GOTO pairs: when nothing is to be looked at between the
// two nor after them, the GOTO runs at once, without a trip through the dispatch or a look at
// the boundary between; its cycles come back.
[[gnu::always_inline]] inline unsigned Machine::FollowingGoto(const Op& op, RunState& run,
                                                              unsigned cycles) {
    if (timerActive_ || run.cycles + cycles + GotoCycles >= run.lookAt) return 0;
    ++run.instructions;
    run.pc = JumpTarget(op.target);
    return GotoCycles;
}

[[gnu::always_inline]] inline unsigned Machine::Skip(unsigned& pc) {
    pc = (pc + 1) & PcMask;
    return 1;
}

template <bool Plain>
[[gnu::always_inline]] inline void Machine::Store(RunState& run, const Op& op, std::uint8_t address,
                                                  std::uint8_t value, bool setsFlags) {
    if (op.toFile)
        WriteAt<Plain>(run, address, value, setsFlags);
    else
        w_ = value;
}

template <bool Plain>
[[gnu::always_inline]] inline void Machine::StoreWithZ(RunState& run, const Op& op,
                                                       std::uint8_t address, unsigned value) {
    const std::uint8_t result = Mask8(value);
    Store<Plain>(run, op, address, result);
    SetFlags(Z, result == 0 ? Z : 0);
}

[[gnu::always_inline]] inline void Machine::SetFlags(std::uint8_t flagMask, std::uint8_t flags) {
    file_[STATUS] = static_cast<std::uint8_t>((file_[STATUS] & ~flagMask) | flags);
}

void Machine::Sleep() {
    lookAt_ = 0;
    // With an interrupt already flagged and enabled, SLEEP does nothing.
    if (WakeRequested()) return;
    ClearWatchdog(cycles_);
    FindNextEvent();
    file_[STATUS] = static_cast<std::uint8_t>((file_[STATUS] & ~PD) | TO);
    sleeping_ = true;
    // TMR0 stops with the clock in SLEEP's own cycle, which it counts in the wake-up's
    // instead (as gpsim has it): an overflow due then does not undo the SLEEP.
    tmr0Inhibit_ = std::max(tmr0Inhibit_, 1u);
    timerActive_ = true;
    // A conversion on the oscillator's clock stops with it.
    if (converting_ && (file_[ADCON0] >> 6) != 3) {
        converting_ = false;
        file_[ADCON0] &= static_cast<std::uint8_t>(~GO);
        ScheduleEvents();
    }
}

void Machine::Push(std::uint16_t address) {
    stack_[stackPointer_] = address;
    stackPointer_ = (stackPointer_ + 1) & 7;
    if (stackDepth_ < stack_.size()) ++stackDepth_;
}

std::uint16_t Machine::Pop() {
    stackPointer_ = (stackPointer_ - 1) & 7;
    if (stackDepth_ > 0) --stackDepth_;
    return stack_[stackPointer_];
}

[[gnu::always_inline]] inline unsigned Machine::JumpTarget(std::uint16_t target) const {
    return target | (file_[PCLATH] & 0x18u) << 8; // k11 and PCLATH<4:3>: within PC's 13 bits
}

std::vector<std::uint16_t> Machine::Stack() const {
    std::vector<std::uint16_t> entries;
    for (unsigned i = 0; i < stackDepth_; ++i)
        entries.push_back(stack_[(stackPointer_ - 1 - i) & 7]);
    return entries;
}

void Machine::SetPC(std::uint16_t address) {
    pc_ = address & PcMask;
}

// ---- data memory ----

// The run loop keeps PC and the counts in a RunState; the slow paths see them in the
// members, spilled before and filled after.
[[gnu::always_inline]] inline void Machine::Spill(const RunState& run) {
    pc_ = static_cast<std::uint16_t>(run.pc);
    cycles_ = run.cycles;
    instructions_ = run.instructions;
    lookAt_ = run.lookAt;
}

[[gnu::always_inline]] inline void Machine::Fill(RunState& run) const {
    run = {pc_, cycles_, instructions_, lookAt_};
}

// Registers with side effects and INDF take the slow paths.
template <bool Plain>
[[gnu::always_inline]] inline std::uint8_t Machine::ReadAt(std::uint8_t address, RunState& run) {
    if (Plain || PlainRead[address]) return file_[address];
    Spill(run);
    return ReadSlow(address);
}

template <bool Plain>
[[gnu::always_inline]] inline void Machine::WriteAt(RunState& run, std::uint8_t address,
                                                    std::uint8_t value, bool setsFlags) {
    if (Plain || PlainWrite[address]) {
        file_[address] = value;
        return;
    }
    Spill(run);
    WriteSlow(address, value, setsFlags);
    Fill(run);
}

std::uint8_t Machine::ReadSlow(std::uint8_t address) {
    if (address == INDF) {
        address = Alias[file_[FSR]];
        if (PlainRead[address]) return file_[address];
    }
    const std::uint8_t value = ReadRegister(address);
    if (address == PORTB) portBOnRead_ = pinsB_ & 0xF0;
    return value;
}

void Machine::WriteSlow(std::uint8_t address, std::uint8_t value, bool setsFlags) {
    if (address == INDF) {
        address = Alias[file_[FSR]];
        if (PlainWrite[address]) {
            file_[address] = value;
            return;
        }
    }
    // With flags of its own, the instruction's result does not reach Z, DC and C.
    if (address == STATUS && setsFlags)
        value = static_cast<std::uint8_t>((value & 0xE0) | (file_[STATUS] & 0x1F));
    WriteRegister(address, value);
}

std::uint8_t Machine::ReadRegister(std::uint8_t address) const {
    switch (address) {
    case INDF:
        return 0; // INDF through FSR = 0
    case PCL:
        return static_cast<std::uint8_t>(pc_ & 0xFF);
    case PORTA:
        return static_cast<std::uint8_t>(pinsA_ & ~AnalogPins());
    case PORTB:
        return pinsB_;
    default:
        return file_[address];
    }
}

// A write to ADCON0 or INTCON has the run loop look at the next boundary; one to a port,
// TRIS or OPTION only when a pin raises a flag.
void Machine::WriteRegister(std::uint8_t address, std::uint8_t value) {
    if (address == ADCON0 || address == INTCON) lookAt_ = 0;
    switch (address) {
    case INDF:
    case Unimplemented:
        break;
    case TMR0:
        file_[TMR0] = value;
        if (!(file_[OPTION_REG] & PSA)) prescaler_ = 0;
        // An overflow in the cycle of the write does not happen.
        if (afterLateFlags_ && lateFlagsSeen_ == cycles_) file_[INTCON] &= ~T0IF;
        // Held in the write cycle and the one after it.
        tmr0Inhibit_ = 2;
        timerActive_ = true;
        break;
    case PCL:
        pc_ = static_cast<std::uint16_t>(((file_[PCLATH] & 0x1F) << 8 | value) & PcMask);
        // The jump takes a second cycle, which TMR0 counts with the instruction's own.
        ++cycles_;
        pclWritten_ = true;
        timerCountsJump_ = timerActive_;
        break;
    case STATUS:
        file_[STATUS] =
            static_cast<std::uint8_t>((value & ~(TO | PD)) | (file_[STATUS] & (TO | PD)));
        bank_ = static_cast<std::uint8_t>((value & RP0) << 2);
        break;
    case ADCON0: {
        const std::uint8_t old = file_[ADCON0];
        file_[ADCON0] = value & 0xDF;
        if ((value & GO) && !(old & GO) && (value & ADON))
            StartConversion();
        else if (converting_ && (!(value & GO) || !(value & ADON)))
            converting_ = false, ScheduleEvents();
        break;
    }
    case INTCON:
        file_[INTCON] = value;
        PortBMismatch();
        break;
    case PCLATH:
        file_[PCLATH] = value & 0x1F;
        break;
    default:
        StoreRegister(address, value);
    }
}

// Stores a register with side effects on the pins, the timer and the watchdog: the
// program's writes and Poke share these.
void Machine::StoreRegister(std::uint8_t address, std::uint8_t value) {
    switch (address) {
    case PORTA:
    case TRISA:
        file_[address] = value & 0x1F;
        break;
    case ADCON1:
        file_[ADCON1] = value & 0x03;
        break;
    case OPTION_REG:
        SettlePrescaler();
        file_[OPTION_REG] = value;
        prescalerToWatchdog_ = cycles_;
        internalClock_ = !(value & T0CS);
        timerActive_ = internalClock_ || tmr0Inhibit_;
        ScheduleWatchdog();
        break;
    default:
        file_[address] = value;
    }
    UpdatePins(true);
}

std::uint8_t Machine::Peek(std::uint8_t address) const {
    std::uint8_t target = Alias[address];
    if (target == INDF) target = Alias[file_[FSR]];
    // The instruction at PC reads PCL with PC already counted on.
    if (target == PCL) return static_cast<std::uint8_t>((pc_ + 1) & 0xFF);
    return ReadRegister(target);
}

void Machine::Poke(std::uint8_t address, std::uint8_t value) {
    lookAt_ = 0;
    std::uint8_t target = Alias[address];
    if (target == INDF) target = Alias[file_[FSR]];
    switch (target) {
    case INDF:
    case Unimplemented:
        break;
    case PCL:
        pc_ = static_cast<std::uint16_t>(((file_[PCLATH] & 0x1F) << 8 | value) & PcMask);
        break;
    case PCLATH:
        file_[PCLATH] = value & 0x1F;
        break;
    case ADCON0:
        file_[ADCON0] = value & 0xDF;
        break;
    case STATUS:
    case TMR0:
    case INTCON:
    case FSR:
    case ADRES:
        file_[target] = value;
        break;
    default:
        if (target >= RamStart && target <= RamEnd)
            file_[target] = value;
        else
            StoreRegister(target, value);
    }
}

// ---- TMR0 and the watchdog ----

void Machine::TimerInput(unsigned edges) {
    const std::uint8_t option = file_[OPTION_REG];
    unsigned increments = edges;
    if (!(option & PSA)) {
        // The prescaler is an 8-bit counter; TMR0 counts the carries out of the bit that
        // PS selects, so a new rate takes over the count without a burst.
        const unsigned shift = (option & 7u) + 1;
        const unsigned before = prescaler_;
        prescaler_ += edges;
        increments = (prescaler_ >> shift) - (before >> shift);
        prescaler_ &= 0xFF;
    }
    const unsigned count = file_[TMR0] + increments;
    if (count > 0xFF) {
        file_[INTCON] |= T0IF;
        lookAt_ = 0;
    }
    file_[TMR0] = Mask8(count);
}

unsigned Machine::PrescalerRatio() const {
    const std::uint8_t option = file_[OPTION_REG];
    return (option & PSA) ? 1u << (option & 7u) : 2u << (option & 7u);
}

unsigned Machine::PrescalerCount() const {
    if (!(file_[OPTION_REG] & PSA)) return prescaler_ & (PrescalerRatio() - 1);
    const std::uint64_t base = WatchdogPeriodCycles() / PrescalerRatio();
    return static_cast<unsigned>((cycles_ - watchdogCleared_) / base);
}

std::uint64_t Machine::WatchdogPeriodCycles() const {
    const auto base = static_cast<std::uint64_t>(
        std::max(1.0, std::round(NominalWatchdogSeconds * clockHz_ / 4.0)));
    return (file_[OPTION_REG] & PSA) ? base * PrescalerRatio() : base;
}

// CLRWDT and SLEEP clear it, and the prescaler when it is the watchdog's, at the end of their
// cycle. They only note the cycle: the next event stays where it was, before the new
// time-out, and the slow path looks there and finds the time-out moved on; the prescaler's
// count, unused while it is the watchdog's, is cleared when its assignment changes.
[[gnu::always_inline]] inline void Machine::ClearWatchdog(std::uint64_t cycle) {
    watchdogCleared_ = cycle + 1;
}

// The clear of the watchdog's prescaler by a CLRWDT or SLEEP since it was assigned.
void Machine::SettlePrescaler() {
    if ((file_[OPTION_REG] & PSA) && watchdogCleared_ > prescalerToWatchdog_) prescaler_ = 0;
}

// After a change of the clock, the prescaler assignment or the configuration.
void Machine::ScheduleWatchdog() {
    watchdogPeriod_ = WatchdogPeriodCycles();
    ScheduleEvents();
}

void Machine::SetClock(double hertz) {
    clockHz_ = hertz;
    ScheduleWatchdog();
}

double Machine::StartUpSeconds() const {
    double seconds = PowerUpTimerEnabled() ? 0.072 : 0.0;
    if (OscillatorKind() != Oscillator::RC) seconds += 1024.0 / clockHz_;
    return seconds;
}

// ---- A/D converter ----

double Machine::ConversionSeconds() const {
    constexpr double ConversionTads = 10;
    constexpr double RcTadSeconds = 4e-6;
    static constexpr double OscillatorPeriods[] = {2, 8, 32};
    const unsigned clockSelect = file_[ADCON0] >> 6;
    const double tad = clockSelect == 3 ? RcTadSeconds : OscillatorPeriods[clockSelect] / clockHz_;
    return ConversionTads * tad;
}

void Machine::StartConversion() {
    // The hold capacitor is cut off from the pin when the conversion starts.
    sampledResult_ = ConversionResult();
    const double cycles = std::ceil(ConversionSeconds() * clockHz_ / 4.0 - 1e-9);
    converting_ = true;
    conversionDue_ = cycles_ + 1 + static_cast<std::uint64_t>(std::max(1.0, cycles));
    ScheduleEvents();
}

void Machine::FinishConversion() {
    lookAt_ = 0;
    converting_ = false;
    file_[ADRES] = sampledResult_;
    file_[ADCON0] = static_cast<std::uint8_t>((file_[ADCON0] & ~GO) | ADIF);
}

std::uint8_t Machine::ConversionResult() const {
    const auto channel = static_cast<Pin>((file_[ADCON0] >> 3) & 3);
    const double reference = (file_[ADCON1] & 3) == 1 ? PinVolts(Pin::RA3) : vdd_;
    if (reference <= 0) return 0xFF;
    // Full scale is 255 steps; a voltage right on a step gives the lower code.
    const double code = std::ceil(PinVolts(channel) / reference * 255.0 - 0.5);
    return static_cast<std::uint8_t>(std::clamp(code, 0.0, 255.0));
}

// ---- pins ----

// RA3:RA0 set to analog inputs by PCFG; their digital reads are 0.
std::uint8_t Machine::AnalogPins() const {
    static constexpr std::uint8_t Analog[] = {0x0F, 0x07, 0x03, 0x00};
    return Analog[file_[ADCON1] & 3];
}

// Pin masks have a bit for each pin in Pin order: RA4:RA0 in bits 4:0, RB7:RB0 in 12:5.
constexpr unsigned PinBit(Pin pin) {
    return 1u << static_cast<int>(pin);
}

unsigned Machine::PortLatches() const {
    return (file_[PORTA] & 0x1Fu) | file_[PORTB] << 5;
}

unsigned Machine::PortDrivenPins() const {
    const unsigned outputs = (~file_[TRISA] & 0x1Fu) | (~file_[TRISB] & 0xFFu) << 5;
    // RA4 is an open drain: it only pulls low.
    return outputs & ~(PortLatches() & PinBit(Pin::RA4));
}

// PORTB's weak pull-ups hold its inputs high.
unsigned Machine::PulledUpPins() const {
    return (file_[OPTION_REG] & RBPU) ? 0 : static_cast<unsigned>(file_[TRISB]) << 5;
}

double Machine::PinVolts(Pin pin) const {
    const int index = static_cast<int>(pin);
    if (PortDrivenPins() & PinBit(pin)) return (PortLatches() & PinBit(pin)) ? vdd_ : 0.0;
    if (drivenPins_ & PinBit(pin)) return drivenVolts_[index];
    if (PulledUpPins() & PinBit(pin)) return vdd_;
    return 0.0;
}

// The pins at VDD / 2 or above, as PinVolts has them.
unsigned Machine::PinLevels() const {
    constexpr unsigned AllPins = (1u << PinCount) - 1;
    const unsigned byPort = PortDrivenPins();
    const unsigned fromOutside = drivenPins_ & ~byPort;
    const unsigned rest = AllPins & ~byPort & ~fromOutside;
    const unsigned atVdd = (byPort & PortLatches()) | (rest & PulledUpPins());
    const unsigned atZero = (byPort | rest) & ~atVdd;
    return (fromOutside & drivenHigh_) | (vdd_ >= vdd_ / 2 ? atVdd : 0) |
           (0.0 >= vdd_ / 2 ? atZero : 0);
}

PinState Machine::PinAt(Pin pin) const {
    const std::uint8_t tris = OnPortB(pin) ? file_[TRISB] : file_[TRISA];
    return {!(tris >> Bit(pin) & 1), (PinLevels() & PinBit(pin)) != 0,
            (drivenPins_ & PinBit(pin)) != 0, PinVolts(pin)};
}

void Machine::UpdatePins(bool detectEdges) {
    const unsigned levels = PinLevels();
    const std::uint8_t a = levels & 0x1F, b = Mask8(levels >> 5);
    const std::uint8_t oldA = pinsA_, oldB = pinsB_;
    pinsA_ = a;
    pinsB_ = b;
    if (!detectEdges) return;
    const std::uint8_t intcon = file_[INTCON];
    const std::uint8_t option = file_[OPTION_REG];
    if ((oldB ^ b) & 1) {
        const bool rising = b & 1;
        if (rising == bool(option & INTEDG)) file_[INTCON] |= INTF;
    }
    if ((oldA ^ a) & 0x10 && (option & T0CS) && !sleeping_ && !tmr0Inhibit_) {
        const bool rising = a & 0x10;
        if (rising != bool(option & T0SE)) TimerInput(1);
    }
    PortBMismatch();
    if (file_[INTCON] != intcon) lookAt_ = 0;
}

void Machine::PortBMismatch() {
    if ((pinsB_ ^ portBOnRead_) & file_[TRISB] & 0xF0) file_[INTCON] |= RBIF;
}

void Machine::DrivePin(Pin pin, bool level) {
    DrivePinVoltage(pin, level ? vdd_ : 0.0);
}

void Machine::DrivePinVoltage(Pin pin, double volts) {
    drivenPins_ |= PinBit(pin);
    drivenVolts_[static_cast<std::size_t>(pin)] = volts;
    UpdateDrivenLevels();
}

void Machine::ReleasePin(Pin pin) {
    drivenPins_ &= ~PinBit(pin);
    UpdateDrivenLevels();
}

void Machine::SetSupplyVoltage(double volts) {
    vdd_ = volts;
    UpdateDrivenLevels();
}

void Machine::UpdateDrivenLevels() {
    drivenHigh_ = 0;
    for (int i = 0; i < PinCount; ++i)
        if (drivenVolts_[static_cast<std::size_t>(i)] >= vdd_ / 2) drivenHigh_ |= 1u << i;
    UpdatePins(true);
}

} // namespace sim

#include "tests/peers/trazo_program_generator.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace trazo_peer {

namespace {

// File registers.
constexpr unsigned Indf = 0x00, Tmr0 = 0x01, Pcl = 0x02, Status = 0x03, Fsr = 0x04, PortB = 0x06,
                   Pclath = 0x0A, Intcon = 0x0B, OptionInBank1 = 0x01, TrisBInBank1 = 0x06;
// STATUS and INTCON bits.
constexpr unsigned Carry = 0, Zero = 2, Rp0 = 5, T0if = 2, T0ie = 5, Gie = 7;

// The RAM: free data, the loop counters, the interrupt's own bytes, an array for the walks.
constexpr unsigned DataFirst = 0x0C, DataLast = 0x1F;
constexpr unsigned Count = 0x20, InnerCount = 0x21;
constexpr unsigned SavedW = 0x22, SavedStatus = 0x23, Interrupts = 0x24, CountSum = 0x25;
constexpr unsigned ArrayFirst = 0x26, ArrayLast = 0x2F;
constexpr unsigned RamEnd = 0x30;

constexpr unsigned TableArea = 0x380; // 8 tables of 16 words, PCLATH 3
constexpr unsigned TableCount = 8;
constexpr unsigned MainLimit = 0x280; // main code ends below this
constexpr unsigned MaxSubroutines = 12;

struct Line {
    std::string Label;
    std::string Mnemonic;
    std::string Operands;
};

class Generator {
public:
    Generator(std::uint32_t seed, bool maySleep, bool mayClearW)
        : random_(seed), maySleep_(maySleep), mayClearW_(mayClearW) {}

    std::vector<Line> Program() {
        withInterrupt_ = Chance(2);
        bool withInterrupt = withInterrupt_;
        Emit("ORG", "0");
        Emit("GOTO", "MAIN");
        if (withInterrupt) Isr();
        Label("MAIN");
        ClearRam();
        for (unsigned i = 0, n = Below(6); i < n; ++i) {
            Emit("MOVLW", Number(Below(256)));
            Emit("MOVWF", Number(DataAddress()));
        }
        PointFsrIntoRam();
        SetUpTimer();
        unsigned blocks = 4 + Below(10);
        for (unsigned i = 0; i < blocks && words_ < MainLimit - 120; ++i)
            Block();
        // Last, since gpsim's later T0IF shifts all timing after an interrupt (see the gpsim
        // exceptions of the peer test).
        if (withInterrupt) {
            Emit("CLRWDT");
            InterruptWindow();
        }
        AwaitHalfPeriod(); // so that T0IF is settled at DONE
        Label("DONE");
        Emit("GOTO", "DONE");
        for (unsigned i = 0; i < subroutines_.size(); ++i)
            Subroutine(i);
        // The ISR's ORG skips three words.
        if (words_ + 3 > TableArea) throw std::logic_error("program too long for its tables");
        Tables();
        return std::move(lines_);
    }

private:
    unsigned Below(unsigned n) {
        return std::uniform_int_distribution<unsigned>(0, n - 1)(random_);
    }
    bool Chance(unsigned oneIn) { return Below(oneIn) == 0; }

    static std::string Number(unsigned value) { return std::to_string(value); }
    static std::string FileOperand(unsigned file, bool toFile) {
        return Number(file) + (toFile ? ",F" : ",W");
    }
    static std::string BitOperand(unsigned file, unsigned bit) {
        return Number(file) + "," + Number(bit);
    }

    void Label(std::string name) { pendingLabel_ = std::move(name); }
    void Emit(std::string mnemonic, std::string operands = {}) {
        if (mnemonic != "ORG") ++words_;
        lines_.push_back({std::move(pendingLabel_), std::move(mnemonic), std::move(operands)});
        pendingLabel_.clear();
    }
    std::string NewLabel(const char* stem) { return stem + Number(labels_++); }

    unsigned DataAddress() {
        return Chance(3) ? ArrayFirst + Below(ArrayLast - ArrayFirst + 1)
                         : DataFirst + Below(DataLast - DataFirst + 1);
    }
    // A register that an operation may only read: the data, the flags, FSR, TMR0, INDF.
    unsigned ReadableAddress() {
        switch (Below(12)) {
        case 0:
            return Status;
        case 1:
            return Fsr;
        case 2:
            return readsTimer_ ? Tmr0 : Status;
        case 3:
            return Indf;
        default:
            return DataAddress();
        }
    }

    // One word that neither jumps nor switches the bank.
    void AluOperation() {
        static const char* const byteOps[] = {"ADDWF", "ANDWF", "COMF", "DECF",  "INCF",  "IORWF",
                                              "MOVF",  "RLF",   "RRF",  "SUBWF", "SWAPF", "XORWF"};
        static const char* const literalOps[] = {"ADDLW", "ANDLW", "IORLW",
                                                 "MOVLW", "SUBLW", "XORLW"};
        switch (Below(10)) {
        case 0:
        case 1:
        case 2: {
            bool toFile = Chance(2);
            Emit(byteOps[Below(12)],
                 FileOperand(toFile ? DataAddress() : ReadableAddress(), toFile));
            break;
        }
        case 3:
        case 4:
            Emit(literalOps[Below(6)], Number(Below(256)));
            break;
        case 5:
            Emit(Chance(2) ? "BCF" : "BSF", BitOperand(DataAddress(), Below(8)));
            break;
        case 6:
            Emit(Chance(2) ? "BCF" : "BSF", BitOperand(Status, Below(3)));
            break;
        case 7:
            Emit("MOVWF", Number(DataAddress()));
            break;
        case 8:
            mayClearW_&& Chance(2) ? Emit("CLRW") : Emit("CLRF", Number(DataAddress()));
            break;
        default:
            Emit("NOP");
            break;
        }
    }

    // An operation, or a skip over one.
    void Operation() {
        if (!Chance(4)) return AluOperation();
        switch (Below(3)) {
        case 0:
            Emit(Chance(2) ? "BTFSC" : "BTFSS",
                 BitOperand(Chance(3) ? Status : DataAddress(), Chance(3) ? Below(3) : Below(8)));
            break;
        case 1:
            Emit(Chance(2) ? "INCFSZ" : "DECFSZ", FileOperand(DataAddress(), Chance(2)));
            break;
        default:
            Emit(Chance(2) ? "BTFSC" : "BTFSS", BitOperand(Status, Chance(2) ? Zero : Carry));
            break;
        }
        AluOperation();
    }

    void Operations(unsigned count) {
        for (unsigned i = 0; i < count; ++i)
            Operation();
    }

    void ClearRam() {
        Emit("MOVLW", Number(DataFirst));
        Emit("MOVWF", Number(Fsr));
        std::string loop = NewLabel("CLEAR");
        Label(loop);
        Emit("CLRF", Number(Indf));
        Emit("INCF", FileOperand(Fsr, true));
        Emit("MOVF", FileOperand(Fsr, false));
        Emit("XORLW", Number(RamEnd));
        Emit("BTFSS", BitOperand(Status, Zero));
        Emit("GOTO", loop);
    }

    // FSR at a RAM byte, in either bank's view of it.
    void PointFsrIntoRam() {
        Emit("MOVLW", Number(DataAddress() | (Chance(2) ? 0x80 : 0)));
        Emit("MOVWF", Number(Fsr));
    }

    void WriteOption(unsigned value) {
        if (Chance(2)) {
            Emit("MOVLW", Number(value));
            Emit("OPTION");
        } else {
            Emit("BSF", BitOperand(Status, Rp0));
            Emit("MOVLW", Number(value));
            Emit("MOVWF", Number(OptionInBank1));
            Emit("BCF", BitOperand(Status, Rp0));
        }
    }

    // TMR0's clock and the prescaler, set once: gpsim goes wrong on later changes of them
    // while TMR0 runs (see the gpsim exceptions of the peer test). RBPU set: the weak
    // pull-ups stay off, so no pin of PORTB changes by itself. With the prescaler at the
    // watchdog its rate stays 1:1 or 1:2, so that a SLEEP ends after 18 or 36 ms.
    void SetUpTimer() {
        prescalerToTimer_ = Chance(2);
        bool prescalerToTimer = prescalerToTimer_;
        // With an interrupt routine TMR0 overflows at least every 1024 cycles.
        unsigned rate =
            prescalerToTimer ? (!withInterrupt_ && Chance(4) ? Below(8) : Below(2)) : Below(2);
        timerPeriod_ = prescalerToTimer ? 256u << (rate + 1) : 256u;
        unsigned option =
            0x80 | (Below(2) << 6) | (Below(2) << 4) | (prescalerToTimer ? 0 : 0x08) | rate;
        Emit("CLRWDT");
        WriteOption(option);
        Emit("CLRWDT");
    }

    void Loop(unsigned counter, unsigned rounds, unsigned bodyOperations) {
        Emit("MOVLW", Number(rounds));
        Emit("MOVWF", Number(counter));
        std::string loop = NewLabel("LOOP");
        Label(loop);
        Operations(bodyOperations);
        Emit("DECFSZ", FileOperand(counter, true));
        Emit("GOTO", loop);
    }

    void Block() {
        Emit("CLRWDT");
        switch (Below(9)) {
        case 0:
        case 1:
            Operations(3 + Below(10));
            break;
        case 2:
            FsrWalk();
            break;
        case 3:
            TableLookup();
            break;
        case 4:
            CallChain();
            break;
        case 5:
            Loop(Count, 1 + Below(40), 1 + Below(5));
            break;
        case 6:
            TimerRead();
            break;
        // gpsim clears the prescaler at SLEEP also when TMR0 has it.
        case 7:
            maySleep_ && !prescalerToTimer_ ? Sleep() : Operations(3);
            break;
        default:
            PortOutput();
            break;
        }
    }

    void FsrWalk() {
        static const char* const walkOps[] = {"ADDWF", "XORWF", "INCF", "RLF", "COMF", "SWAPF"};
        bool inArray = Chance(2);
        unsigned first = inArray ? ArrayFirst : DataFirst;
        unsigned length = 1 + Below((inArray ? ArrayLast : DataLast) - first + 1);
        first += Below((inArray ? ArrayLast : DataLast) - first + 2 - length);
        Emit("MOVLW", Number(first | (Chance(2) ? 0x80 : 0)));
        Emit("MOVWF", Number(Fsr));
        Emit("MOVLW", Number(length));
        Emit("MOVWF", Number(Count));
        std::string loop = NewLabel("WALK");
        Label(loop);
        if (Chance(2)) AluOperation();
        Emit(Chance(3) ? "MOVF" : walkOps[Below(6)], FileOperand(Indf, Chance(2)));
        Emit("INCF", FileOperand(Fsr, true));
        Emit("DECFSZ", FileOperand(Count, true));
        Emit("GOTO", loop);
    }

    void TableLookup() {
        unsigned table = Below(TableCount);
        Emit("MOVLW", Number(TableArea >> 8));
        Emit("MOVWF", Number(Pclath));
        if (Chance(2)) {
            Emit("MOVF", FileOperand(DataAddress(), false));
            Emit("ANDLW", "7");
        } else {
            Emit("MOVLW", Number(Below(8)));
        }
        Emit("CALL", "TABLE" + Number(table));
        Emit("MOVWF", Number(DataAddress()));
    }

    void CallChain() {
        unsigned depth = std::min<unsigned>(
            1 + Below(4), MaxSubroutines - static_cast<unsigned>(subroutines_.size()));
        if (depth == 0) return Operations(2);
        unsigned first = static_cast<unsigned>(subroutines_.size());
        for (unsigned i = 0; i < depth; ++i)
            subroutines_.push_back(i + 1 < depth ? first + i + 1 : NoCall);
        Operations(Below(3));
        Emit("CALL", "SUB" + Number(first));
        Emit("MOVWF", Number(DataAddress()));
    }

    void Subroutine(unsigned index) {
        Label("SUB" + Number(index));
        Emit("CLRWDT");
        Operations(1 + Below(5));
        if (subroutines_[index] != NoCall) Emit("CALL", "SUB" + Number(subroutines_[index]));
        Operations(Below(4));
        if (Chance(2)) {
            Emit("RETURN");
        } else {
            Emit("RETLW", Number(Below(256)));
        }
    }

    void Tables() {
        for (unsigned t = 0; t < TableCount; ++t) {
            Emit("ORG", Number(TableArea + 16 * t));
            Label("TABLE" + Number(t));
            Emit("ADDWF", FileOperand(Pcl, true));
            for (unsigned i = 0; i < 8; ++i)
                Emit("RETLW", Number(Below(256)));
        }
    }

    // Waits until TMR0 has just turned 80H, half a period from an overflow: gpsim sets T0IF
    // a cycle after TMR0 turns to 00H, so T0IF is looked at only here. Both read the same
    // TMR0, so both leave these loops at the same cycle.
    void AwaitHalfPeriod() {
        std::string low = NewLabel("TIMERLOW"), high = NewLabel("TIMERHIGH");
        Label(low);
        Emit("CLRWDT");
        Emit("BTFSC", BitOperand(Tmr0, 7));
        Emit("GOTO", low);
        Label(high);
        Emit("CLRWDT");
        Emit("BTFSS", BitOperand(Tmr0, 7));
        Emit("GOTO", high);
    }

    void TimerRead() {
        if (Chance(2)) {
            Emit("MOVLW", Number(Below(256)));
            Emit("MOVWF", Number(Tmr0));
        }
        if (Chance(2))
            Loop(InnerCount, 1 + Below(30), 1 + Below(4));
        else
            Operations(Below(6));
        Emit("MOVF", FileOperand(Tmr0, false));
        Emit("MOVWF", Number(DataAddress()));
        AwaitHalfPeriod();
        Emit("BTFSC", BitOperand(Intcon, T0if));
        Emit("INCF", FileOperand(DataAddress(), true));
        Emit("BCF", BitOperand(Intcon, T0if));
    }

    void Sleep() {
        Emit("BCF", BitOperand(Intcon, T0ie));
        Emit("SLEEP");
        AluOperation();
        Emit("MOVF", FileOperand(Status, false));
        Emit("MOVWF", Number(DataAddress()));
        Emit("CLRWDT");
    }

    void PortOutput() {
        Emit("BSF", BitOperand(Status, Rp0));
        Emit("CLRF", Number(TrisBInBank1));
        Emit("BCF", BitOperand(Status, Rp0));
        Emit("MOVF", FileOperand(DataAddress(), false));
        Emit("MOVWF", Number(PortB));
        Emit(Chance(2) ? "XORWF" : "ADDWF", FileOperand(PortB, Chance(2)));
        Emit("MOVWF", Number(DataAddress()));
    }

    // The TMR0 interrupt enabled while a loop runs, then a wait for one interrupt more than
    // the loop can see, so that both simulators count the same interrupts whatever the
    // cycle at which each takes them.
    void InterruptWindow() {
        // Started half a period from an overflow, so that no clearing of T0IF races one.
        AwaitHalfPeriod();
        Emit("BCF", BitOperand(Intcon, T0if));
        Emit("BSF", BitOperand(Intcon, T0ie));
        Emit("BSF", BitOperand(Intcon, Gie));
        readsTimer_ = false;
        unsigned rounds = 20 + Below(100), body = 1 + Below(5);
        Loop(InnerCount, rounds, body);
        unsigned loopCycles = rounds * (3 + 3 * body) + 2;
        unsigned interrupts = loopCycles / timerPeriod_ + 2;
        std::string wait = NewLabel("WAIT");
        Label(wait);
        Emit("CLRWDT");
        Emit("MOVF", FileOperand(Interrupts, false));
        Emit("SUBLW", Number(interrupts - 1)); // carry while fewer have come
        Emit("BTFSC", BitOperand(Status, Carry));
        Emit("GOTO", wait);
        // Cleared again should an interrupt's RETFIE have set it meanwhile.
        std::string again = NewLabel("GIEOFF");
        Label(again);
        Emit("BCF", BitOperand(Intcon, Gie));
        Emit("BTFSC", BitOperand(Intcon, Gie));
        Emit("GOTO", again);
        Emit("BCF", BitOperand(Intcon, T0ie));
        Emit("BCF", BitOperand(Intcon, T0if));
    }

    // Saves W and STATUS, counts the interrupt and adds the counts up, restores and returns.
    // TMR0 is not read: with gpsim's later T0IF the phase of its prescaler differs.
    void Isr() {
        Emit("ORG", "4");
        Emit("MOVWF", Number(SavedW));
        Emit("SWAPF", FileOperand(Status, false));
        Emit("MOVWF", Number(SavedStatus));
        Emit("BCF", BitOperand(Intcon, T0if));
        Emit("INCF", FileOperand(Interrupts, true));
        Emit("MOVF", FileOperand(Interrupts, false));
        Emit("ADDWF", FileOperand(CountSum, true));
        Emit("SWAPF", FileOperand(SavedStatus, false));
        Emit("MOVWF", Number(Status));
        Emit("SWAPF", FileOperand(SavedW, true));
        Emit("SWAPF", FileOperand(SavedW, false));
        Emit("RETFIE");
    }

    static constexpr unsigned NoCall = ~0u;

    std::mt19937 random_;
    bool maySleep_;
    bool mayClearW_;
    bool prescalerToTimer_ = false;
    bool readsTimer_ = true;
    bool withInterrupt_ = false;
    unsigned timerPeriod_ = 256; // cycles between overflows of TMR0
    std::vector<Line> lines_;
    std::string pendingLabel_;
    unsigned labels_ = 0;
    unsigned words_ = 0;
    std::vector<unsigned> subroutines_; // for each, the one it calls, or NoCall
};

std::string Text(const std::vector<Line>& lines, const std::string& header) {
    std::string text = header;
    for (const Line& line : lines) {
        std::string label = line.Label.empty() ? "" : line.Label + ":";
        text += label + std::string(label.size() < 10 ? 10 - label.size() : 1, ' ') +
                line.Mnemonic + (line.Operands.empty() ? "" : " " + line.Operands) + "\r\n";
    }
    return text + "          END\r\n";
}

} // namespace

std::string GenerateProgram(std::uint32_t seed) {
    return Text(Generator(seed, true, false).Program(),
                "; program " + std::to_string(seed) + "\r\n");
}

GpasmProgram GenerateGpasmProgram(std::uint32_t seed, unsigned configurationWord) {
    constexpr unsigned WatchdogOn = 0x0004;
    std::vector<Line> lines =
        Generator(seed, (configurationWord & WatchdogOn) != 0, true).Program();
    char config[64];
    std::snprintf(config, sizeof config, "          __CONFIG 0x%04X\r\n", configurationWord);
    std::string seedLine = "; program " + std::to_string(seed) + "\r\n";
    return {Text(lines, seedLine + "          PROCESSOR 16C71\r\n          RADIX DEC\r\n" + config),
            Text(lines, seedLine)};
}

} // namespace trazo_peer

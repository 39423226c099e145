// What trazo reports while the machine runs: the trace, the watched values, the VCD file.
// Each sees the machine before and after every instruction (or stretch of sleep).
#pragma once

#include "clisim/shown_values.h"
#include "common/dos_text_file.h"
#include "sim/machine.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace clisim {

class RunObserver {
public:
    virtual ~RunObserver() = default;
    virtual void Start(const sim::Machine& /*machine*/) {}
    virtual void Before(const sim::Machine& /*machine*/) {}
    virtual void After(const sim::Machine& machine) = 0;
    virtual void Finish(const sim::Machine& /*machine*/) {}
};

// One line per instruction: cycle, address, word, the instruction as the reassembler
// spells it, and what changed ("W 00→05  STATUS 18→1C").
class Tracer : public RunObserver {
public:
    explicit Tracer(std::ostream& out) : out_(out) {}
    void Before(const sim::Machine& machine) override;
    void After(const sim::Machine& machine) override;

private:
    std::ostream& out_;
    std::uint64_t cycle_ = 0;
    std::uint16_t address_ = 0;
    bool sleeping_ = false;
    std::vector<std::uint8_t> before_;
};

// One line whenever a watched value changes: cycle, time, name, old and new value.
class Watcher : public RunObserver {
public:
    Watcher(std::ostream& out, std::vector<ShownValue> values)
        : out_(out), values_(std::move(values)) {}
    void Start(const sim::Machine& machine) override;
    void After(const sim::Machine& machine) override;

private:
    std::ostream& out_;
    std::vector<ShownValue> values_;
    std::vector<std::uint8_t> last_;
};

// The pins and the watched values as a Value Change Dump, timed in the clock's real time.
// Throws common::IoFailure when the file cannot be written.
class VcdWriter : public RunObserver {
public:
    VcdWriter(std::string fileName, std::vector<ShownValue> values)
        : fileName_(std::move(fileName)), values_(std::move(values)) {}
    void Start(const sim::Machine& machine) override;
    void After(const sim::Machine& machine) override;
    void Finish(const sim::Machine& machine) override;

private:
    struct Signals {
        std::vector<char> Pins; // '0', '1' or 'z'
        std::vector<std::uint8_t> Values;
    };
    Signals Read(const sim::Machine& machine) const;
    // "#time" when the machine's time has moved on since the last mark.
    std::string TimeMark(const sim::Machine& machine);
    void Append(const std::string& text);
    void Flush();
    std::string Changes(const Signals& now, bool all) const;

    std::string fileName_;
    std::vector<ShownValue> values_;
    common::DosFileWriter file_;
    std::string buffer_;
    double unitsPerCycle_ = 1.0;
    long long lastTime_ = -1;
    Signals last_;
};

// The time scale of a VCD file for the clock: the coarsest of 1 us down to 1 ps in which a
// cycle lasts a whole number of units (1 ps when none does), and the units per cycle.
struct VcdTimescale {
    std::string Text; // "1 us"
    double UnitsPerCycle;
};
VcdTimescale ChooseTimescale(double clockHz);

} // namespace clisim

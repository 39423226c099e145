#include "clisim/run_observers.h"

#include "common/hex_text.h"
#include "common/run_time_error.h"
#include "common/version.h"
#include "reasm/decode_word.h"

#include <cmath>
#include <cstdio>

namespace clisim {

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr const char* Arrow = "\xE2\x86\x92"; // →

std::string Change(const std::string& name, std::uint8_t before, std::uint8_t after) {
    return name + " " + common::Hex2(before) + Arrow + common::Hex2(after);
}

std::string CycleText(std::uint64_t cycle) {
    char text[24];
    std::snprintf(text, sizeof text, "%10llu", static_cast<unsigned long long>(cycle));
    return text;
}

std::vector<std::uint8_t> Snapshot(const sim::Machine& machine,
                                   const std::vector<ShownValue>& values) {
    std::vector<std::uint8_t> snapshot;
    snapshot.reserve(values.size());
    for (const ShownValue& value : values)
        snapshot.push_back(value.Of(machine));
    return snapshot;
}

} // namespace

void Tracer::Before(const sim::Machine& machine) {
    cycle_ = machine.Cycles();
    address_ = machine.PC();
    sleeping_ = machine.Sleeping();
    before_ = Snapshot(machine, TracedValues());
}

void Tracer::After(const sim::Machine& machine) {
    std::string line = CycleText(cycle_) + "  " + common::Hex4(address_) + "  ";
    if (sleeping_) {
        line += "----  SLEEP bis Zyklus " + std::to_string(machine.Cycles());
    } else {
        std::uint16_t word = machine.LoadedProgram().Words[address_ % sim::ProgramSize];
        std::string instruction = reasm::DecodeWord(word);
        instruction.resize(std::max<std::size_t>(instruction.size(), 16), ' ');
        line += common::Hex4(word) + "  " + instruction;
    }
    const std::vector<ShownValue>& values = TracedValues();
    std::vector<std::uint8_t> after = Snapshot(machine, values);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (after[i] != before_[i]) line += "  " + Change(values[i].Name, before_[i], after[i]);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    out_ << line << LineEnd;
}

void Watcher::Start(const sim::Machine& machine) {
    last_ = Snapshot(machine, values_);
}

void Watcher::After(const sim::Machine& machine) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        std::uint8_t now = values_[i].Of(machine);
        if (now == last_[i]) continue;
        out_ << CycleText(machine.Cycles()) << "  " << TimeText(machine.Cycles(), machine.Clock())
             << "  " << Change(values_[i].Name, last_[i], now) << LineEnd;
        last_[i] = now;
    }
}

VcdTimescale ChooseTimescale(double clockHz) {
    static const struct {
        const char* Text;
        double Seconds;
    } units[] = {{"1 us", 1e-6},    {"100 ns", 1e-7}, {"10 ns", 1e-8}, {"1 ns", 1e-9},
                 {"100 ps", 1e-10}, {"10 ps", 1e-11}, {"1 ps", 1e-12}};
    double cycleSeconds = 4.0 / clockHz;
    for (const auto& unit : units) {
        double count = cycleSeconds / unit.Seconds;
        if (count >= 1.0 && std::fabs(count - std::round(count)) < 1e-6)
            return {unit.Text, std::round(count)};
    }
    return {"1 ps", cycleSeconds / 1e-12};
}

namespace {

// Printable identifiers of the VCD variables: pins first, then the watched values.
std::string Identifier(std::size_t index) {
    std::string id;
    do {
        id += static_cast<char>('!' + index % 94);
        index /= 94;
    } while (index != 0);
    return id;
}

std::string Bits(std::uint8_t value) {
    std::string bits = "b";
    for (int bit = 7; bit >= 0; --bit)
        bits += (value >> bit) & 1 ? '1' : '0';
    return bits;
}

} // namespace

VcdWriter::Signals VcdWriter::Read(const sim::Machine& machine) const {
    Signals signals;
    for (int pin = 0; pin < sim::PinCount; ++pin) {
        sim::PinState state = machine.PinAt(static_cast<sim::Pin>(pin));
        // An input that nothing drives or pulls up floats.
        bool floating = !state.output && !state.driven && !state.level;
        signals.Pins.push_back(floating ? 'z' : state.level ? '1' : '0');
    }
    signals.Values = Snapshot(machine, values_);
    return signals;
}

void VcdWriter::Start(const sim::Machine& machine) {
    if (!file_.Create(fileName_)) throw common::IoFailure{file_.Error(), fileName_};
    VcdTimescale timescale = ChooseTimescale(machine.Clock());
    unitsPerCycle_ = timescale.UnitsPerCycle;
    std::string header =
        "$version trazo " + std::string(common::ToolSetVersion) + " $end" + LineEnd;
    header += "$timescale " + timescale.Text + " $end" + LineEnd;
    header += std::string("$scope module pic16c71 $end") + LineEnd;
    for (int pin = 0; pin < sim::PinCount; ++pin)
        header += "$var wire 1 " + Identifier(static_cast<std::size_t>(pin)) + " " +
                  std::string(sim::PinName(static_cast<sim::Pin>(pin))) + " $end" + LineEnd;
    for (std::size_t i = 0; i < values_.size(); ++i)
        header += "$var reg 8 " + Identifier(sim::PinCount + i) + " " + values_[i].Name + " $end" +
                  LineEnd;
    header += std::string("$upscope $end") + LineEnd + "$enddefinitions $end" + LineEnd;
    last_ = Read(machine);
    Append(header + TimeMark(machine) + "$dumpvars" + LineEnd + Changes(last_, true) + "$end" +
           LineEnd);
}

std::string VcdWriter::Changes(const Signals& now, bool all) const {
    std::string text;
    for (std::size_t pin = 0; pin < now.Pins.size(); ++pin)
        if (all || now.Pins[pin] != last_.Pins[pin])
            text += now.Pins[pin] + Identifier(pin) + LineEnd;
    for (std::size_t i = 0; i < now.Values.size(); ++i)
        if (all || now.Values[i] != last_.Values[i])
            text += Bits(now.Values[i]) + " " + Identifier(sim::PinCount + i) + LineEnd;
    return text;
}

void VcdWriter::After(const sim::Machine& machine) {
    Signals now = Read(machine);
    std::string changes = Changes(now, false);
    if (changes.empty()) return;
    Append(TimeMark(machine) + changes);
    last_ = std::move(now);
}

void VcdWriter::Finish(const sim::Machine& machine) {
    // The end of the run, so that a viewer shows the last values for their whole time.
    Append(TimeMark(machine));
    Flush();
    if (!file_.Close()) throw common::IoFailure{file_.Error(), fileName_};
}

std::string VcdWriter::TimeMark(const sim::Machine& machine) {
    long long time = std::llround(static_cast<double>(machine.Cycles()) * unitsPerCycle_);
    if (time <= lastTime_) return {};
    lastTime_ = time;
    return "#" + std::to_string(time) + LineEnd;
}

void VcdWriter::Append(const std::string& text) {
    buffer_ += text;
    if (buffer_.size() >= 1 << 16) Flush();
}

void VcdWriter::Flush() {
    if (!file_.Write(buffer_)) throw common::IoFailure{file_.Error(), fileName_};
    buffer_.clear();
}

} // namespace clisim

#include "ide/debug/debug_rows.h"

#include "asmcore/assembler.h"
#include "common/hex_text.h"
#include "simhost/hex_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

using common::Hex2;
using common::Hex4;

namespace ide {

namespace {

constexpr std::uint8_t StatusAddress = 0x03;
constexpr std::uint8_t IntconAddress = 0x0B;
constexpr std::uint8_t OptionAddress = 0x81;

// Builds a row piece by piece, noting the pieces that changed.
class RowBuilder {
public:
    RowBuilder& Add(std::string_view text, bool changed = false) {
        int from = static_cast<int>(row_.Text.size());
        row_.Text += text;
        if (changed) row_.Changed.emplace_back(from, static_cast<int>(row_.Text.size()));
        return *this;
    }
    RowBuilder& PadTo(std::size_t column) {
        if (row_.Text.size() < column) row_.Text.resize(column, ' ');
        return *this;
    }
    DebugRow Take() { return std::move(row_); }

private:
    DebugRow row_;
};

// The bits as names, upper case where set, from bit 7 down.
std::string BitNames(std::uint8_t value, const std::array<const char*, 8>& names) {
    std::string text;
    for (int bit = 7; bit >= 0; --bit) {
        std::string name = names[static_cast<std::size_t>(7 - bit)];
        if (name.empty()) continue;
        bool set = (value >> bit) & 1;
        for (char& c : name)
            c = static_cast<char>(set ? std::toupper(static_cast<unsigned char>(c))
                                      : std::tolower(static_cast<unsigned char>(c)));
        if (!text.empty()) text += ' ';
        text += name;
    }
    return text;
}

DebugRow FileRow(const DebugSession& session, const char* name, std::uint8_t address,
                 const std::array<const char*, 8>* bits) {
    std::uint8_t value = session.Machine().Peek(address);
    bool changed = value != session.Before().Files[address];
    RowBuilder row;
    row.Add(name).PadTo(7).Add(Hex2(value), changed);
    if (bits != nullptr) row.Add("  ").Add(BitNames(value, *bits), changed);
    return row.Take();
}

std::string TimeText(double seconds) {
    char text[32];
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    else if (seconds < 1.0)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.6f s", seconds);
    return text;
}

std::string Binary(std::uint8_t value) {
    std::string text;
    for (int bit = 7; bit >= 0; --bit)
        text += ((value >> bit) & 1) ? '1' : '0';
    return text;
}

} // namespace

std::string NamesOfAddress(std::uint8_t address) {
    std::vector<std::string> names;
    for (const asmcore::SymbolRecord* symbol = asmcore::SymbolList; symbol != nullptr;
         symbol = symbol->next)
        if (symbol->kind == asmcore::SymbolKind::Equ && symbol->value == address)
            names.push_back(symbol->name);
    std::reverse(names.begin(), names.end()); // the list runs newest first
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

std::vector<DebugRow> RegisterRows(const DebugSession& session) {
    static const std::array<const char*, 8> StatusBits = {"IRP", "RP1", "RP0", "TO",
                                                          "PD",  "Z",   "DC",  "C"};
    static const std::array<const char*, 8> IntconBits = {"GIE",  "ADIE", "T0IE", "INTE",
                                                          "RBIE", "T0IF", "INTF", "RBIF"};
    static const std::array<const char*, 8> OptionBits = {"RBPU", "INTEDG", "T0CS", "T0SE",
                                                          "PSA",  "PS2",    "PS1",  "PS0"};
    const sim::Machine& machine = session.Machine();
    const MachineSnapshot& before = session.Before();
    std::vector<DebugRow> rows;
    rows.push_back(RowBuilder()
                       .Add("W")
                       .PadTo(7)
                       .Add(Hex2(machine.W()), machine.W() != before.W)
                       .PadTo(14)
                       .Add("PC ")
                       .Add(Hex4(machine.PC()), machine.PC() != before.PC)
                       .Take());
    rows.push_back(FileRow(session, "STATUS", StatusAddress, &StatusBits));
    rows.push_back(FileRow(session, "FSR", 0x04, nullptr));
    rows.push_back(FileRow(session, "PCLATH", 0x0A, nullptr));
    rows.push_back(FileRow(session, "INTCON", IntconAddress, &IntconBits));
    rows.push_back(FileRow(session, "OPTION", OptionAddress, &OptionBits));
    bool toWatchdog = (machine.Peek(OptionAddress) & 0x08) != 0;
    DebugRow tmr0 = FileRow(session, "TMR0", 0x01, nullptr);
    tmr0.Text += "  Prescaler " + std::to_string(machine.PrescalerCount()) +
                 " of 1:" + std::to_string(machine.PrescalerRatio()) +
                 (toWatchdog ? " WDT" : " TMR0");
    rows.push_back(std::move(tmr0));
    RowBuilder stack;
    stack.Add("Stack").PadTo(7);
    std::vector<std::uint16_t> entries = machine.Stack();
    if (entries.empty()) stack.Add("-");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        bool changed = i >= before.Stack.size() || before.Stack.size() != entries.size() ||
                       before.Stack[i] != entries[i];
        stack.Add(i == 0 ? "" : " ").Add(Hex4(entries[i]), changed);
    }
    rows.push_back(stack.Take());
    rows.push_back(RowBuilder()
                       .Add("Cycles")
                       .PadTo(7)
                       .Add(std::to_string(machine.Cycles()), machine.Cycles() != before.Cycles)
                       .Take());
    rows.push_back(
        RowBuilder().Add("Time").PadTo(7).Add(TimeText(machine.ElapsedSeconds())).Take());
    if (machine.Sleeping()) rows.push_back(RowBuilder().Add("SLEEP").Take());
    return rows;
}

std::vector<DebugRow> RamRows(const DebugSession& session) {
    std::vector<DebugRow> rows;
    for (unsigned address = 0x0C; address <= 0x2F; ++address) {
        auto file = static_cast<std::uint8_t>(address);
        std::uint8_t value = session.Machine().Peek(file);
        std::string names = NamesOfAddress(file);
        if (names.size() > 16) names = names.substr(0, 15) + "+";
        rows.push_back(RowBuilder()
                           .Add(Hex2(address))
                           .PadTo(4)
                           .Add(names)
                           .PadTo(21)
                           .Add(Hex2(value), value != session.Before().Files[file])
                           .Take());
    }
    return rows;
}

std::vector<DebugRow> PinRows(const DebugSession& session) {
    std::vector<DebugRow> rows;
    bool analog[4] = {};
    std::uint8_t adcon1 = session.Machine().Peek(0x88);
    // PCFG1:PCFG0: 00 all four analog, 01 RA3 the reference, 10 RA0 and RA1, 11 none.
    int analogCount = std::array<int, 4>{4, 3, 2, 0}[adcon1 & 3];
    for (int i = 0; i < analogCount; ++i)
        analog[i] = true;
    for (int index = 0; index < sim::PinCount; ++index) {
        auto pin = static_cast<sim::Pin>(index);
        sim::PinState state = session.Machine().PinAt(pin);
        const sim::PinState& before = session.Before().Pins[static_cast<std::size_t>(index)];
        bool isAnalog = index < 4 && analog[index] && !state.output;
        RowBuilder row;
        row.Add(sim::PinName(pin))
            .PadTo(5)
            .Add(state.output ? "out" : "in ", state.output != before.output);
        row.Add("  ").Add(std::string(1, state.level ? '\x07' : '\x09'),
                          state.level != before.level);
        row.Add(state.level ? " high" : " low ");
        if (isAnalog) {
            char volts[24];
            std::snprintf(volts, sizeof volts, "  %.2f V", state.volts);
            row.Add(volts, state.volts != before.volts);
        } else if (state.driven && !state.output) {
            row.Add("  driven");
        }
        rows.push_back(row.Take());
    }
    return rows;
}

std::optional<std::uint8_t> WatchAddress(const std::string& name) {
    if (std::optional<std::uint8_t> address = sim::RegisterByName(name)) return address;
    for (const asmcore::SymbolRecord* symbol = asmcore::SymbolList; symbol != nullptr;
         symbol = symbol->next)
        if (symbol->name == name && symbol->value >= 0 && symbol->value <= 0xFF)
            return static_cast<std::uint8_t>(symbol->value);
    std::optional<unsigned> value = simhost::ParseHexNumber(name);
    if (!value) {
        unsigned decimal = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), decimal);
        if (error == std::errc() && end == name.data() + name.size()) value = decimal;
    }
    if (!value || *value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

std::vector<DebugRow> WatchRows(const DebugSession& session, const std::vector<Watch>& watches) {
    std::vector<DebugRow> rows;
    for (const Watch& watch : watches) {
        std::uint8_t value = session.Machine().Peek(watch.Address);
        bool changed = value != session.Before().Files[watch.Address];
        std::string name = watch.Name.size() > 12 ? watch.Name.substr(0, 11) + "+" : watch.Name;
        rows.push_back(RowBuilder()
                           .Add(name)
                           .PadTo(13)
                           .Add(Hex2(watch.Address))
                           .PadTo(17)
                           .Add(Hex2(value) + "h", changed)
                           .PadTo(22)
                           .Add(std::to_string(value), changed)
                           .PadTo(26)
                           .Add(Binary(value) + "b", changed)
                           .Take());
    }
    return rows;
}

} // namespace ide

// The rows the debug windows show: what each window says about the machine, as text with
// the spans whose values changed in the last command. No screen: the views draw them.
#pragma once

#include "ide/debug/debug_session.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ide {

struct DebugRow {
    std::string Text;
    std::vector<std::pair<int, int>> Changed; // [from, to) columns of changed values
};

std::vector<DebugRow> RegisterRows(const DebugSession& session);
// 0CH to 2FH, with the EQU names of each address.
std::vector<DebugRow> RamRows(const DebugSession& session);
inline constexpr int RamRowCount = 0x2F - 0x0C + 1;
// RA0 to RA4, RB0 to RB7.
std::vector<DebugRow> PinRows(const DebugSession& session);

// A watched name or address and the file register it stands for.
struct Watch {
    std::string Name;     // as the user wrote it
    std::uint8_t Address; // bank 1 from 80H
};
// A register name of the definitions, an EQU symbol of the last assembly, or an address
// (0CH, 0x0C, 12); nullopt when it is none of them or lies beyond FFH.
std::optional<std::uint8_t> WatchAddress(const std::string& name);
std::vector<DebugRow> WatchRows(const DebugSession& session, const std::vector<Watch>& watches);

// The names EQU gave to an address, joined by commas.
std::string NamesOfAddress(std::uint8_t address);

} // namespace ide

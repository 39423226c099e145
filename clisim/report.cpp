#include "clisim/report.h"

#include "clisim/shown_values.h"
#include "common/hex_text.h"

namespace clisim {

namespace {

constexpr const char* LineEnd = "\r\n";

std::string Stack(const sim::Machine& machine, bool json) {
    std::string text;
    for (std::uint16_t address : machine.Stack()) {
        if (!text.empty()) text += json ? ", " : " ";
        text += json ? std::to_string(address) : common::Hex4(address) + "H";
    }
    return text;
}

constexpr std::uint8_t UnimplementedBank0 = 0x07;

} // namespace

std::string JsonReport(const sim::Machine& machine) {
    std::string json =
        "{\"cycles\": " + std::to_string(machine.Cycles()) +
        ", \"pc\": " + std::to_string(machine.PC()) + ", \"w\": " + std::to_string(machine.W()) +
        ", \"stack\": [" + Stack(machine, true) +
        "], \"sleeping\": " + (machine.Sleeping() ? "true" : "false") + ", \"sfr\": {";
    bool first = true;
    for (const sim::SpecialRegister& special : sim::SpecialRegisters) {
        json += (first ? "\"" : ", \"") + std::string(special.name) +
                "\": " + std::to_string(machine.Peek(special.address));
        first = false;
    }
    json += "}, \"ram\": [";
    for (unsigned address = sim::RamStart; address <= sim::RamEnd; ++address)
        json += (address == sim::RamStart ? "" : ", ") +
                std::to_string(machine.Peek(static_cast<std::uint8_t>(address)));
    return json + "], \"config\": " + std::to_string(machine.Config()) + "}" + LineEnd;
}

std::string SummaryReport(const sim::Machine& machine, const std::string& stopText) {
    std::string text = "Zyklen  " + std::to_string(machine.Cycles()) + "  (" +
                       TimeText(machine.Cycles(), machine.Clock()) + ")" + LineEnd;
    text += "Halt    " + stopText + (machine.Sleeping() ? ", im Schlaf" : "") + LineEnd;
    text += "PC      " + common::Hex4(machine.PC()) + "H" + LineEnd;
    text += "W       " + common::Hex2(machine.W()) + "H" + LineEnd;
    std::uint8_t status = machine.Peek(0x03);
    static const char* const flagNames[] = {"C", "DC", "Z", "PD", "TO", "RP0", "RP1", "IRP"};
    text += "STATUS  " + common::Hex2(status) + "H ";
    for (int bit = 7; bit >= 0; --bit)
        text += std::string(" ") + flagNames[bit] + "=" + ((status >> bit) & 1 ? "1" : "0");
    text += LineEnd;
    std::string stack = Stack(machine, false);
    text += "Stapel  " + (stack.empty() ? std::string("leer") : stack) + LineEnd;
    text += LineEnd + std::string("     ");
    for (unsigned column = 0; column < 16; ++column)
        text += "  " + common::Hex2(column).substr(1);
    text += LineEnd;
    for (unsigned bank : {0x00u, 0x80u})
        for (unsigned row = 0; row < 0x30; row += 0x10) {
            text += common::Hex2(bank + row) + "H  ";
            for (unsigned column = 0; column < 16; ++column) {
                auto address = static_cast<std::uint8_t>(bank + row + column);
                text += " ";
                text += (address & 0x7F) == UnimplementedBank0
                            ? "--"
                            : common::Hex2(machine.Peek(address));
            }
            text += LineEnd;
        }
    return text;
}

} // namespace clisim

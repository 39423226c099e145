#include "tests/peers/gpsim_run.h"

#include "tests/support/tmux_session.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

namespace gpsim_run {

namespace fs = std::filesystem;

std::string GpsimPath() {
    return test_support::FindInPath("gpsim");
}

test_support::ProgramResult RunGpsim(const fs::path& work, const std::string& hexName,
                                     const std::string& script) {
    test_support::WriteFileBytes(work / "gpsim.stc", script + "quit\n");
    // gpsim without a program to run never stops, whatever the break says; one that ignores
    // the TERM signal is killed ten seconds later.
    return test_support::RunProgram(
        "/usr/bin/timeout",
        {"-k", "10", "120", GpsimPath(), "-i", "-p", "p16c71", "-c", "gpsim.stc", hexName}, work);
}

const std::string ModuleLibrary = "module library libgpsim_modules\n";

std::string PinVoltage(const std::string& pin, double volts) {
    std::string source = "V_" + pin;
    return "module load pullup " + source + "\n" + source + ".voltage = " + std::to_string(volts) +
           "\n" + source + ".resistance = 100.0\nnode n_" + pin + "\nattach n_" + pin + " " +
           source + ".pin " + pin + "\n";
}

namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

unsigned HexValue(const std::string& digits) {
    return static_cast<unsigned>(std::stoul(digits, nullptr, 16));
}

} // namespace

std::map<std::string, unsigned> PrintedRegisters(const std::string& output) {
    std::map<std::string, unsigned> values;
    for (std::size_t at = output.find(" = "); at != std::string::npos;
         at = output.find(" = ", at + 3)) {
        std::size_t nameEnd = at;
        if (nameEnd > 0 && output[nameEnd - 1] == ']') {
            std::size_t open = output.rfind('[', nameEnd);
            if (open == std::string::npos) continue;
            nameEnd = open;
        }
        std::size_t nameStart = nameEnd;
        while (nameStart > 0 && IsNameChar(output[nameStart - 1]))
            --nameStart;
        std::size_t digits = at + 3;
        if (output.compare(digits, 2, "0x") == 0)
            digits += 2;
        else if (output.compare(digits, 1, "$") == 0)
            digits += 1;
        else
            continue;
        std::size_t digitsEnd = digits;
        while (digitsEnd < output.size() &&
               std::isxdigit(static_cast<unsigned char>(output[digitsEnd])))
            ++digitsEnd;
        if (nameStart == nameEnd || digits == digitsEnd) continue;
        values[output.substr(nameStart, nameEnd - nameStart)] =
            HexValue(output.substr(digits, digitsEnd - digits));
    }
    return values;
}

std::string PrintedName(const std::string& query) {
    const std::string prefix = "reg(0x";
    if (query.size() > prefix.size() + 1 && query.compare(0, prefix.size(), prefix) == 0 &&
        query.back() == ')') {
        std::string digits = query.substr(prefix.size(), query.size() - prefix.size() - 1);
        bool hex = true;
        for (char& c : digits) {
            hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (hex)
            return "REG" + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
    }
    return query;
}

std::optional<MachineDump> ReadMachineDump(const std::string& output) {
    static const std::regex cyclesLine(R"(^(?:\*\*gpsim> )*(\d+) = 0x[0-9A-Fa-f]+$)");
    static const std::regex registerRow(R"(^([0-9a-f]{4}):  ((?:(?:[0-9a-f]{2}|--) ){16}))");
    static const std::regex wLine(R"(^W = ([0-9A-Fa-f]+)$)");
    static const std::regex pcLine(R"(^pc = 0x([0-9A-Fa-f]+)$)");
    MachineDump dump;
    bool cycles = false, w = false, pc = false;
    std::istringstream lines(output);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (!cycles && std::regex_search(line, match, cyclesLine)) {
            dump.Cycles = std::stoull(match[1]);
            cycles = true;
        } else if (std::regex_search(line, match, registerRow)) {
            unsigned address = HexValue(match[1]);
            std::istringstream cells(match[2]);
            std::string cell;
            for (unsigned i = 0; i < 16 && cells >> cell; ++i)
                if (cell != "--") dump.Registers[address + i] = HexValue(cell);
        } else if (std::regex_search(line, match, wLine)) {
            dump.W = HexValue(match[1]);
            w = true;
        } else if (std::regex_search(line, match, pcLine)) {
            dump.Pc = HexValue(match[1]);
            pc = true;
        }
    }
    if (!cycles || !w || !pc || dump.Registers.empty()) return std::nullopt;
    return dump;
}

} // namespace gpsim_run

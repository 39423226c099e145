// Running a HEX file in gpsim from a command script and reading back what it printed.
#pragma once

#include "tests/support/run_program.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace gpsim_run {

// gpsim's path from PATH; empty when it is not installed.
std::string GpsimPath();

// Runs the PIC16C71 program hexName in work with the script's commands, then quits.
test_support::ProgramResult RunGpsim(const std::filesystem::path& work, const std::string& hexName,
                                     const std::string& script);

// The commands that make gpsim's module library usable.
extern const std::string ModuleLibrary;

// Commands that drive a pin to a fixed voltage through gpsim's pull-up module.
std::string PinVoltage(const std::string& pin, double volts);

// The values gpsim printed for queries, by the name it printed them under: lines like
// "portb = 0x3f", "REG00C = 0x05" or "adres[0x1e] = $66".
std::map<std::string, unsigned> PrintedRegisters(const std::string& output);

// The name gpsim prints a query's value under: a plain file register "reg(0x0c)" is REG00C.
std::string PrintedName(const std::string& query);

// The machine as the commands "cycles" and "dump" print it at a break.
struct MachineDump {
    unsigned long long Cycles = 0;
    unsigned W = 0;
    unsigned Pc = 0;
    std::map<unsigned, unsigned> Registers; // file address -> value; unimplemented ones left out
};

// Reads the output of a script that ends in "cycles" and "dump"; nothing when it is not there.
std::optional<MachineDump> ReadMachineDump(const std::string& output);

} // namespace gpsim_run

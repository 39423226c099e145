// Runs of the bundled examples and the registers each must leave: the same facts checked in
// gpsim and in trazo.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace example_runs {

// One register read after the run: the value and mask must equal expected.
struct RegisterCheck {
    std::string Query; // a gpsim expression: a lower-case register name or reg(0xNN)
    unsigned Mask;
    unsigned Expected;
};

struct ExampleRun {
    std::string Name;
    std::string Program;                              // the example's base name
    std::vector<std::pair<std::string, double>> Pins; // "RA0" and its voltage, for the whole run
    long Cycles;
    std::vector<RegisterCheck> Checks;
};

void PrintTo(const ExampleRun& run, std::ostream* os);

std::vector<ExampleRun> ExampleRuns();

// The gpsim commands that hold the pins at their voltages.
std::string GpsimPinSetup(const ExampleRun& run);

} // namespace example_runs

// The state of the machine at the end of a run: as one JSON object, or as a short summary.
#pragma once

#include "sim/machine.h"

#include <string>

namespace clisim {

// {"cycles": N, "pc": N, "w": N, "stack": [...], "sleeping": false, "sfr": {...},
//  "ram": [36 values], "config": N} on one line.
std::string JsonReport(const sim::Machine& machine);

// Cycles and time, why the run stopped, PC, W, the STATUS flags by name, the stack and the
// register file of both banks as a hex table.
std::string SummaryReport(const sim::Machine& machine, const std::string& stopText);

} // namespace clisim

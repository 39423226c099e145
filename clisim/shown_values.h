// The values trazo shows of a machine: W and the file registers, by name, with the
// cycles and the time.
#pragma once

#include "sim/machine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace clisim {

// W, or a file register (bank 1 from 80H).
struct ShownValue {
    std::string Name;
    std::optional<std::uint8_t> Address; // none for W

    std::uint8_t Of(const sim::Machine& machine) const {
        return Address ? machine.Peek(*Address) : machine.W();
    }
};

// W, the special function registers but PCL (which follows the PC), and the RAM bytes
// 0CH to 2FH: what the trace tells the changes of.
const std::vector<ShownValue>& TracedValues();

// "W", a register of the register definitions (OPTION_REG as well as OPTION), any case.
std::optional<ShownValue> NamedValue(const std::string& name);

// The elapsed time of the cycles, in seconds with the decimals a cycle needs.
std::string TimeText(std::uint64_t cycles, double clockHz);

// "0CH", "8CH".
std::string FileAddressText(std::uint8_t address);

} // namespace clisim

// trazo's command line: the options and the HEX file they apply to.
#pragma once

#include "sim/machine.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clisim {

// An input from outside at a cycle: a pin's level, or the voltage on it.
struct PinSetting {
    sim::Pin Pin;
    std::optional<bool> Level; // set for 0 or 1
    double Volts = 0.0;        // otherwise the voltage
    std::uint64_t Cycle = 0;
};

struct TrazoOptions {
    std::uint64_t Cycles = 1'000'000;
    std::optional<std::string> Until; // an address or a label of the listing
    double ClockHz = 4'000'000.0;
    std::vector<PinSetting> Settings; // in the order given
    bool Trace = false;
    std::vector<std::string> Watches;
    std::optional<std::string> VcdFile;
    bool Json = false;
    bool Help = false;
    bool Version = false;
    std::string HexFile;
};

// A command line that trazo cannot run: the one-line message.
struct UsageError {
    std::string Message;
};

// The options of the arguments after the program name. Throws UsageError.
TrazoOptions ParseOptions(std::span<const std::string> args);

// "4000000", "4MHz", "32768Hz", "3.579545MHz", "455kHz": the frequency in hertz.
std::optional<double> ParseClock(std::string_view text);

// "RB0=1", "RA4=0@1200", "AN0=2.5V@0".
std::optional<PinSetting> ParsePinSetting(std::string_view text);

// "0012H", "0x12": the number; nothing for any other text.
std::optional<unsigned> ParseAddress(std::string_view text);

} // namespace clisim

#include "ide/debug/debug_settings.h"

#include "ide/config/config_store.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ide {

namespace {

constexpr std::string_view ConfigBaseName = "ZORBIN";
constexpr std::string_view ClockKey = "simtakt";
constexpr std::string_view RealTimeKey = "simechtzeit";
constexpr std::size_t ValueLength = 16;
constexpr double HighestClock = 20'000'000.0; // the fastest part of the family

} // namespace

double ParseFrequency(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start || !(value > 0)) return 0;
    std::string unit;
    for (const char* c = end; *c != '\0'; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c)))
            unit += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    if (unit == "mhz")
        value *= 1e6;
    else if (unit == "khz")
        value *= 1e3;
    else if (!unit.empty() && unit != "hz")
        return 0;
    return value <= HighestClock ? value : 0;
}

DebugSettings LoadDebugSettings() {
    DebugSettings settings;
    if (!config::OpenConfig(ConfigBaseName)) return settings;
    std::string value;
    if (config::ReadConfigKey(ClockKey, value, ValueLength)) {
        double clock = ParseFrequency(value);
        if (clock > 0) settings.ClockHz = clock;
    }
    if (config::ReadConfigKey(RealTimeKey, value, ValueLength)) settings.RealTime = value == "1";
    return settings;
}

void StoreDebugSettings(const DebugSettings& settings) {
    if (!config::OpenConfig(ConfigBaseName)) return;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.0f", settings.ClockHz);
    config::WriteConfigKey(ClockKey, clock);
    config::WriteConfigKey(RealTimeKey, settings.RealTime ? "1" : "0");
}

} // namespace ide

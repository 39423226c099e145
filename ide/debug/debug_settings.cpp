#include "ide/debug/debug_settings.h"

#include "ide/config/config_store.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace ide {

namespace {

constexpr std::string_view ConfigBaseName = "ZORBIN";
constexpr std::string_view ClockKey = "simtakt";
constexpr std::string_view RealTimeKey = "simechtzeit";
constexpr std::size_t ValueLength = 16;
constexpr unsigned long HighestClock = 20'000'000; // the fastest part of the family

} // namespace

double ParseClockHertz(const std::string& text) {
    unsigned long hertz = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hertz);
    if (error != std::errc() || end != text.data() + text.size() || hertz == 0 ||
        hertz > HighestClock)
        return 0;
    return static_cast<double>(hertz);
}

DebugSettings LoadDebugSettings() {
    DebugSettings settings;
    if (!config::OpenConfig(ConfigBaseName)) return settings;
    std::string value;
    if (config::ReadConfigKey(ClockKey, value, ValueLength)) {
        double clock = ParseClockHertz(value);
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

#include "clisim/shown_values.h"

#include "common/hex_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace clisim {

const std::vector<ShownValue>& TracedValues() {
    static const std::vector<ShownValue> values = [] {
        std::vector<ShownValue> list{{"W", std::nullopt}};
        for (const sim::SpecialRegister& special : sim::SpecialRegisters)
            if (special.name != "PCL") list.push_back({std::string(special.name), special.address});
        for (unsigned address = sim::RamStart; address <= sim::RamEnd; ++address)
            list.push_back({FileAddressText(static_cast<std::uint8_t>(address)),
                            static_cast<std::uint8_t>(address)});
        return list;
    }();
    return values;
}

std::optional<ShownValue> NamedValue(const std::string& name) {
    if (name == "W" || name == "w") return ShownValue{name, std::nullopt};
    if (std::optional<std::uint8_t> address = sim::RegisterByName(name))
        return ShownValue{name, address};
    return std::nullopt;
}

std::string TimeText(std::uint64_t cycles, double clockHz) {
    double cycleSeconds = 4.0 / clockHz;
    int decimals = static_cast<int>(std::ceil(-std::log10(cycleSeconds) - 1e-9));
    decimals = decimals < 6 ? 6 : decimals > 9 ? 9 : decimals;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f s", decimals,
                  static_cast<double>(cycles) * cycleSeconds);
    return text;
}

std::string FileAddressText(std::uint8_t address) {
    return common::Hex2(address) + "H";
}

} // namespace clisim

#include "clisim/trazo_options.h"

#include "simhost/hex_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace clisim {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// The whole text as a decimal number without sign.
template <typename Number> std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::optional<double> PositiveNumber(std::string_view text) {
    std::optional<double> value = WholeNumber<double>(text);
    if (!value || !std::isfinite(*value)) return {};
    return value;
}

std::optional<std::uint64_t> CycleCount(std::string_view text) {
    return WholeNumber<std::uint64_t>(text);
}

[[noreturn]] void Refuse(std::string message) {
    throw UsageError{std::move(message)};
}

} // namespace

std::optional<double> ParseClock(std::string_view text) {
    double scale = 1.0;
    if (EndsWithIgnoringCase(text, "MHz")) {
        scale = 1e6;
        text.remove_suffix(3);
    } else if (EndsWithIgnoringCase(text, "kHz")) {
        scale = 1e3;
        text.remove_suffix(3);
    } else if (EndsWithIgnoringCase(text, "Hz")) {
        text.remove_suffix(2);
    }
    std::optional<double> value = PositiveNumber(text);
    if (!value || *value * scale <= 0.0 || *value * scale > 1e9) return {};
    return *value * scale;
}

std::optional<PinSetting> ParsePinSetting(std::string_view text) {
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    std::optional<sim::Pin> pin = sim::PinByName(text.substr(0, equals));
    if (!pin) return {};
    std::string_view value = text.substr(equals + 1);
    PinSetting setting{*pin, {}, 0.0, 0};
    if (std::size_t at = value.find('@'); at != std::string_view::npos) {
        std::optional<std::uint64_t> cycle = CycleCount(value.substr(at + 1));
        if (!cycle) return {};
        setting.Cycle = *cycle;
        value = value.substr(0, at);
    }
    if (value == "0" || value == "1") {
        setting.Level = value == "1";
    } else if (EndsWithIgnoringCase(value, "V")) {
        std::optional<double> volts = PositiveNumber(value.substr(0, value.size() - 1));
        if (!volts || *volts > 5.0) return {};
        setting.Volts = *volts;
    } else {
        return {};
    }
    return setting;
}

std::optional<unsigned> ParseAddress(std::string_view text) {
    // A number starts with a digit, as in the assembler: "ADH" is a label.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return {};
    return simhost::ParseHexNumber(text);
}

TrazoOptions ParseOptions(std::span<const std::string> args) {
    TrazoOptions options;
    bool hexFileGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            if (hexFileGiven)
                Refuse("mehr als eine HEX-Datei: " + options.HexFile + " und " + args[i]);
            options.HexFile = args[i];
            hexFileGiven = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        if (std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            inlineValue = std::string(arg.substr(equals + 1));
        }
        auto flag = [&] {
            if (inlineValue) Refuse(std::string(name) + " nimmt keinen Wert");
        };
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) Refuse(std::string(name) + " ohne Wert");
            return args[++i];
        };
        if (name == "--cycles") {
            std::string text = value();
            std::optional<std::uint64_t> cycles = CycleCount(text);
            if (!cycles || *cycles > std::numeric_limits<std::uint64_t>::max() / 2)
                Refuse("--cycles " + text + ": keine Zyklenzahl");
            options.Cycles = *cycles;
        } else if (name == "--until") {
            options.Until = value();
            if (options.Until->empty()) Refuse("--until ohne Adresse oder Marke");
        } else if (name == "--clock") {
            std::string text = value();
            std::optional<double> clock = ParseClock(text);
            if (!clock) Refuse("--clock " + text + ": kein Takt (etwa 4000000, 4MHz, 32768Hz)");
            options.ClockHz = *clock;
        } else if (name == "--set") {
            std::string text = value();
            std::optional<PinSetting> setting = ParsePinSetting(text);
            if (!setting)
                Refuse("--set " + text +
                       ": erwartet PIN=0, PIN=1 oder PIN=SPANNUNGV, mit @ZYKLUS "
                       "(etwa RB0=1, RA4=0@1200, AN0=2.5V@0)");
            options.Settings.push_back(*setting);
        } else if (name == "--trace") {
            flag();
            options.Trace = true;
        } else if (name == "--watch") {
            options.Watches.push_back(value());
            if (options.Watches.back().empty()) Refuse("--watch ohne Register");
        } else if (name == "--vcd") {
            options.VcdFile = value();
            if (options.VcdFile->empty()) Refuse("--vcd ohne Dateinamen");
        } else if (name == "--json") {
            flag();
            options.Json = true;
        } else if (name == "--help") {
            flag();
            options.Help = true;
        } else if (name == "--version") {
            flag();
            options.Version = true;
        } else {
            Refuse("unbekannte Option " + std::string(name));
        }
    }
    if (!hexFileGiven && !options.Help && !options.Version) Refuse("keine HEX-Datei angegeben");
    return options;
}

} // namespace clisim

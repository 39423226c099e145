#include "tests/peers/example_runs.h"

#include "tests/peers/gpsim_run.h"

#include <cctype>

namespace example_runs {

void PrintTo(const ExampleRun& run, std::ostream* os) {
    *os << run.Name;
}

std::vector<ExampleRun> ExampleRuns() {
    std::vector<ExampleRun> runs = {
        // After 1.1 s at 4 MHz the LED has changed five times (every 250 ms, from the start).
        {"blink",
         "blink",
         {},
         1100000,
         {{"trisb", 0xFF, 0xFE}, {"reg(0x0e)", 0xFF, 5}, {"portb", 0x01, 0x01}}},
        {"blink_early", "blink", {}, 400000, {{"reg(0x0e)", 0xFF, 2}, {"portb", 0x01, 0x00}}},
    };
    // ADRES = voltage / 5 V * 255, shown on PORTB; ADIF tells the conversion ended.
    for (auto [volts, adres] : {std::pair{0.0, 0x00u}, {1.0, 0x33u}, {2.0, 0x66u}, {5.0, 0xFFu}})
        runs.push_back({"adc_" + std::to_string(static_cast<int>(volts * 10)) + "dV",
                        "adc",
                        {{"RA0", volts}},
                        5000,
                        {{"trisb", 0xFF, 0x00},
                         {"adres", 0xFF, adres},
                         {"portb", 0xFF, adres},
                         {"adcon0", 0x02, 0x02}}});
    // The seven-segment pattern of the number on RA0..RA3.
    for (auto [number, segments] : {std::pair{0u, 0x3Fu},
                                    {1u, 0x06u},
                                    {5u, 0x6Du},
                                    {8u, 0x7Fu},
                                    {9u, 0x6Fu},
                                    {10u, 0x79u},
                                    {15u, 0x79u}}) {
        ExampleRun run{"table_" + std::to_string(number),
                       "table",
                       {},
                       2000,
                       {{"portb", 0xFF, segments}, {"trisb", 0xFF, 0x00}}};
        for (int bit = 0; bit < 4; ++bit)
            run.Pins.push_back({"RA" + std::to_string(bit), (number >> bit) & 1 ? 5.0 : 0.0});
        runs.push_back(run);
    }
    return runs;
}

std::string GpsimPinSetup(const ExampleRun& run) {
    if (run.Pins.empty()) return {};
    std::string setup = gpsim_run::ModuleLibrary;
    for (const auto& [pin, volts] : run.Pins) {
        std::string port =
            std::string("port") + static_cast<char>(std::tolower(pin[1])) + pin.substr(2);
        setup += gpsim_run::PinVoltage(port, volts);
    }
    return setup;
}

} // namespace example_runs

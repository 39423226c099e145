// trazo's command line, the listing's symbols and the VCD time scale, without running it.
#include "clisim/run_observers.h"
#include "clisim/shown_values.h"
#include "clisim/symbol_list.h"
#include "clisim/trazo_options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using clisim::ParseOptions;
using clisim::TrazoOptions;
using clisim::UsageError;

// The message of the usage error, or empty when the arguments parse.
std::string UsageMessage(const std::vector<std::string>& args) {
    try {
        ParseOptions(args);
    } catch (const UsageError& error) {
        return error.Message;
    }
    return {};
}

TEST(TrazoOptions, DefaultsAndEveryOption) {
    TrazoOptions plain = ParseOptions(std::vector<std::string>{"prog.HEX"});
    EXPECT_EQ(plain.Cycles, 1'000'000u);
    EXPECT_EQ(plain.ClockHz, 4e6);
    EXPECT_FALSE(plain.Until || plain.VcdFile || plain.Trace || plain.Json);

    TrazoOptions all = ParseOptions(
        std::vector<std::string>{"--cycles", "500", "--until=DONE", "--clock", "32768Hz", "--set",
                                 "RB0=1", "--set=AN0=2.5V@40", "--trace", "--watch", "PORTB",
                                 "--watch=COUNT", "--vcd", "run.vcd", "--json", "prog.HEX"});
    EXPECT_EQ(all.Cycles, 500u);
    EXPECT_EQ(all.Until, "DONE");
    EXPECT_EQ(all.ClockHz, 32768.0);
    ASSERT_EQ(all.Settings.size(), 2u);
    EXPECT_EQ(all.Settings[0].Level, true);
    EXPECT_EQ(all.Settings[1].Pin, sim::Pin::RA0);
    EXPECT_EQ(all.Settings[1].Volts, 2.5);
    EXPECT_EQ(all.Settings[1].Cycle, 40u);
    EXPECT_TRUE(all.Trace && all.Json);
    EXPECT_EQ(all.Watches, (std::vector<std::string>{"PORTB", "COUNT"}));
    EXPECT_EQ(all.VcdFile, "run.vcd");
    EXPECT_EQ(all.HexFile, "prog.HEX");
}

TEST(TrazoOptions, HelpAndVersionNeedNoFile) {
    EXPECT_TRUE(ParseOptions(std::vector<std::string>{"--help"}).Help);
    EXPECT_TRUE(ParseOptions(std::vector<std::string>{"--version"}).Version);
}

TEST(TrazoOptions, RefusesWhatItCannotRun) {
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{}, "keine HEX-Datei angegeben"},
        {{"a.HEX", "b.HEX"}, "mehr als eine HEX-Datei: a.HEX und b.HEX"},
        {{"--fast", "a.HEX"}, "unbekannte Option --fast"},
        {{"a.HEX", "--cycles"}, "--cycles ohne Wert"},
        {{"--cycles", "-5", "a.HEX"}, "--cycles -5: keine Zyklenzahl"},
        {{"--cycles", "1e6", "a.HEX"}, "--cycles 1e6: keine Zyklenzahl"},
        {{"--clock", "fast", "a.HEX"}, "--clock fast: kein Takt (etwa 4000000, 4MHz, 32768Hz)"},
        {{"--clock", "0", "a.HEX"}, "--clock 0: kein Takt (etwa 4000000, 4MHz, 32768Hz)"},
        {{"--set", "RC0=1", "a.HEX"},
         "--set RC0=1: erwartet PIN=0, PIN=1 oder PIN=SPANNUNGV, mit "
         "@ZYKLUS (etwa RB0=1, RA4=0@1200, AN0=2.5V@0)"},
        {{"--trace=yes", "a.HEX"}, "--trace nimmt keinen Wert"},
        {{"--until=", "a.HEX"}, "--until ohne Adresse oder Marke"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsageMessage(c.Args), c.Message) << testing::PrintToString(c.Args);
}

TEST(TrazoOptions, ClockPinAndAddressForms) {
    const struct {
        const char* Text;
        std::optional<double> Hertz;
    } clocks[] = {{"4000000", 4e6},  {"4MHz", 4e6}, {"32768Hz", 32768}, {"3.579545MHz", 3579545},
                  {"455kHz", 455e3}, {"4mhz", 4e6}, {"MHz", {}},        {"-4MHz", {}},
                  {"4 MHz", {}},     {"2GHz", {}}};
    for (const auto& c : clocks) {
        std::optional<double> hertz = clisim::ParseClock(c.Text);
        ASSERT_EQ(hertz.has_value(), c.Hertz.has_value()) << c.Text;
        if (hertz) {
            EXPECT_NEAR(*hertz, *c.Hertz, 1e-3) << c.Text;
        }
    }

    const struct {
        const char* Text;
        bool Valid;
    } settings[] = {{"RB0=1", true},       {"ra4=0@1200", true}, {"AN3=5V", true},
                    {"AN0=0.25V@7", true}, {"RB8=1", false},     {"RB0=2", false},
                    {"AN0=6V", false},     {"AN0=-1V", false},   {"RB0=1@", false},
                    {"RB0", false},        {"RB0=1@x", false}};
    for (const auto& c : settings)
        EXPECT_EQ(clisim::ParsePinSetting(c.Text).has_value(), c.Valid) << c.Text;

    const struct {
        const char* Text;
        std::optional<unsigned> Address;
    } addresses[] = {{"0012H", 0x12}, {"0x3ff", 0x3FF}, {"0ch", 0x0C}, {"12", {}},
                     {"DONE", {}},    {"ADH", {}},      {"0x", {}},    {"0012G", {}}};
    for (const auto& c : addresses)
        EXPECT_EQ(clisim::ParseAddress(c.Text), c.Address) << c.Text;
}

TEST(SymbolList, ReadsTheListAfterItsHeadingInAnyLetterCase) {
    const std::string listing = "0000 10 1000 0000 0000      1  DONE:   GOTO DONE\r\n"
                                "PIC-16C71 Assembler:  keine Fehler gefunden.\r\n"
                                "Symbol-Liste:\r\n"
                                "      14 : EQU   : COUNT\r\n"
                                "     291 : CODE  : Done\r\n";
    clisim::SymbolValues symbols = clisim::ReadSymbolList(listing);
    EXPECT_EQ(symbols.size(), 2u);
    EXPECT_EQ(clisim::FindSymbol(symbols, "COUNT"), 14);
    EXPECT_EQ(clisim::FindSymbol(symbols, "DONE"), 291);
    EXPECT_EQ(clisim::FindSymbol(symbols, "MISSING"), std::nullopt);
    EXPECT_TRUE(clisim::ReadSymbolList("no list here\r\n").empty());
}

TEST(VcdTimescale, IsTheClocksRealCycleTime) {
    const struct {
        double Hertz;
        const char* Text;
        double UnitsPerCycle;
    } cases[] = {{4e6, "1 us", 1},
                 {1e6, "1 us", 4},
                 {20e6, "100 ns", 2},
                 {10e6, "100 ns", 4},
                 {3.579545e6, "1 ps", 1117460.46},
                 {32768, "1 ps", 122070312.5}};
    for (const auto& c : cases) {
        clisim::VcdTimescale timescale = clisim::ChooseTimescale(c.Hertz);
        EXPECT_EQ(timescale.Text, c.Text) << c.Hertz;
        EXPECT_NEAR(timescale.UnitsPerCycle, c.UnitsPerCycle, 0.1) << c.Hertz;
    }
}

TEST(TimeText, ShowsTheDecimalsOfACycle) {
    EXPECT_EQ(clisim::TimeText(250012, 4e6), "0.250012 s");
    EXPECT_EQ(clisim::TimeText(3, 20e6), "0.0000006 s");
    EXPECT_EQ(clisim::TimeText(0, 32768), "0.000000 s");
}

} // namespace

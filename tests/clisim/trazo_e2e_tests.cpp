// trazo as a user runs it: exit statuses and messages, the JSON object, the trace, the
// watched values, the VCD file, pin inputs at their cycles and the readable summary.
#include "common/version.h"
#include "tests/support/run_program.h"
#include "tests/support/trazo_json.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

class TrazoTest : public testing::Test {
protected:
    void SetUp() override {
        dir = test_support::FreshDirectory(
            std::string("trazo_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(dir); }

    test_support::ProgramResult Trazo(const std::vector<std::string>& args) {
        return test_support::RunProgram(TRAZO_PATH, args, dir);
    }

    // Assembles name.pic from the source lines with telmur.
    void Assemble(const std::string& name, const std::string& source) {
        WriteFileBytes(dir / (name + ".pic"), source);
        auto result = test_support::RunProgram(TELMUR_PATH, {name + ".pic"}, dir);
        ASSERT_NE(result.Stdout.find("keine Fehler"), std::string::npos) << result.Stdout;
    }

    fs::path dir;
};

// MOVLW 5, ADDLW 0FBH (W 00, Z, DC and C set), CALL SUB; SUB: MOVWF 0CH, STOP: RETURN.
constexpr const char* CallProgram = "        ORG 0\r\n"
                                    "        MOVLW 5\r\n"
                                    "        ADDLW 0FBH\r\n"
                                    "        CALL SUB\r\n"
                                    "DONE:   GOTO DONE\r\n"
                                    "SUB:    MOVWF 0CH\r\n"
                                    "STOP:   RETURN\r\n"
                                    "        END\r\n";

TEST_F(TrazoTest, ExitStatusesAndTheirMessages) {
    WriteFileBytes(dir / "bad.HEX", ":0200000005X8D1\r\n");
    WriteFileBytes(dir / "far.HEX", ":0208000001001F\r\n:00000001FF\r\n");
    WriteFileBytes(dir / "nop.HEX", ":020000000000FE\r\n:00000001FF\r\n");
    WriteFileBytes(dir / "loop.HEX", ":020000000028D6\r\n:00000001FF\r\n"); // GOTO 0
    const struct {
        std::vector<std::string> Args;
        int Status;
        std::string Stderr;
    } cases[] = {
        {{"missing.HEX"}, 1, "Datei missing.HEX nicht gefunden\r\n"},
        {{"bad.HEX"}, 1, "bad.HEX:\r\n:0200000005X8D1\r\nkein Hex-Zeichen!\r\n"},
        {{"far.HEX"},
         1,
         "far.HEX:\r\n:0208000001001F\r\nWort 0400H liegt außerhalb des Programmspeichers "
         "(0000H-03FFH)\r\n"},
        {{"--frob", "nop.HEX"}, 64, "trazo: unbekannte Option --frob\r\n"},
        {{"--until", "DONE", "nop.HEX"},
         64,
         "trazo: --until DONE: keine Symbolliste, nop.PRN nicht gefunden\r\n"},
        {{"--until", "0400H", "nop.HEX"},
         64,
         "trazo: --until 0400H: liegt nicht im Programmspeicher (0000H-03FFH)\r\n"},
        {{"--until", "0005H", "--cycles", "50", "--json", "loop.HEX"}, 2, ""},
        {{"--until", "0005H", "--json", "nop.HEX"}, 0, ""},
        {{"--cycles", "50", "--json", "nop"}, 0, ""}, // the extension .HEX by default
    };
    for (const auto& c : cases) {
        auto result = Trazo(c.Args);
        SCOPED_TRACE(testing::PrintToString(c.Args));
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Stderr, c.Stderr);
    }
}

TEST_F(TrazoTest, AHexFileThatMayNotBeReadIsARunTimeErrorNotAMissingFile) {
    if (!test_support::UnprivilegedRunner::Available()) GTEST_SKIP() << "root without setpriv";
    WriteFileBytes(dir / "prog.HEX", ":00000001FF\r\n");
    fs::permissions(dir / "prog.HEX", fs::perms::none);
    auto result = test_support::UnprivilegedRunner::Run(TRAZO_PATH, {"prog.HEX"}, dir);
    EXPECT_EQ(result.Status, 13);
    EXPECT_EQ(result.Stdout, "");
    EXPECT_EQ(result.Stderr, "Runtime error 13: prog.HEX: Permission denied\r\n");
}

TEST_F(TrazoTest, HelpAndVersion) {
    auto help = Trazo({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Stdout.rfind("trazo - Simulator für den PIC16C71\r\n", 0), 0u) << help.Stdout;
    for (const char* option :
         {"--cycles", "--until", "--clock", "--set", "--trace", "--watch", "--vcd", "--json"})
        EXPECT_NE(help.Stdout.find(option), std::string::npos) << option;
    auto version = Trazo({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Stdout, "trazo " + std::string(common::ToolSetVersion) + "\r\n");
}

TEST_F(TrazoTest, JsonInItsShapeWithTheStackTopFirst) {
    ASSERT_NO_FATAL_FAILURE(Assemble("call", CallProgram));
    auto result = Trazo({"--until", "STOP", "--json", "call.HEX"});
    ASSERT_EQ(result.Status, 0) << result.Stderr;
    std::string why;
    auto state = test_support::ParseTrazoJson(result.Stdout, &why);
    ASSERT_TRUE(state) << why << "\n" << result.Stdout;
    EXPECT_EQ(state->Cycles, 5u);
    EXPECT_EQ(state->Pc, 5u);
    EXPECT_EQ(state->W, 0u);
    EXPECT_EQ(state->Stack, std::vector<unsigned>{3});
    EXPECT_FALSE(state->Sleeping);
    std::vector<std::string> names;
    for (const auto& [name, value] : state->Sfr)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"TMR0", "PCL", "STATUS", "FSR", "PORTA", "PORTB",
                                               "ADCON0", "ADRES", "PCLATH", "INTCON", "OPTION",
                                               "TRISA", "TRISB", "ADCON1"}));
    EXPECT_EQ(state->SfrValue("STATUS"), 0x1Fu);
    EXPECT_EQ(state->SfrValue("TRISB"), 0xFFu);
    EXPECT_EQ(state->Ram.size(), 36u);
    EXPECT_EQ(state->Config, 0x3FFFu);
}

TEST_F(TrazoTest, JsonOfASleepThatNothingEnds) {
    // SLEEP with the watchdog off in the configuration word.
    WriteFileBytes(dir / "sleep.HEX", ":020000006300FB\r\n:02400E00FB3F76\r\n:00000001FF\r\n");
    auto result = Trazo({"--cycles", "1000", "--json", "sleep.HEX"});
    ASSERT_EQ(result.Status, 0) << result.Stderr;
    auto state = test_support::ParseTrazoJson(result.Stdout);
    ASSERT_TRUE(state) << result.Stdout;
    EXPECT_TRUE(state->Sleeping);
    EXPECT_EQ(state->Cycles, 1000u);
    EXPECT_EQ(state->Config, 0x3FFBu);
}

TEST_F(TrazoTest, TraceTellsEachInstructionAndWhatItChanged) {
    ASSERT_NO_FATAL_FAILURE(Assemble("call", CallProgram));
    auto result = Trazo({"--trace", "--until", "STOP", "--json", "call.HEX"});
    ASSERT_EQ(result.Status, 0) << result.Stderr;
    std::string trace = result.Stdout.substr(0, result.Stdout.find('{'));
    EXPECT_EQ(trace, "         0  0000  3005  MOVLW  05H        W 00→05\r\n"
                     "         1  0001  3EFB  ADDLW  FBH        W 05→00  STATUS 18→1F\r\n"
                     "         2  0002  2004  CALL   0004H\r\n"
                     "         4  0004  008C  MOVWF  0CH\r\n");
}

// RB0 an output, then XORWF PORTB in a loop of four cycles.
constexpr const char* ToggleProgram = "        ORG 0\r\n"
                                      "        BSF 3,5\r\n"
                                      "        BCF 6,0\r\n"
                                      "        BCF 3,5\r\n"
                                      "LOOP:   MOVLW 1\r\n"
                                      "        XORWF 6,F\r\n"
                                      "        GOTO LOOP\r\n"
                                      "        END\r\n";

TEST_F(TrazoTest, WatchShowsEachChangeWithItsCycleAndTime) {
    ASSERT_NO_FATAL_FAILURE(Assemble("toggle", ToggleProgram));
    auto result = Trazo({"--cycles", "12", "--watch", "PORTB", "--watch", "0x86", "--watch", "LOOP",
                         "--json", "toggle.HEX"});
    ASSERT_EQ(result.Status, 0) << result.Stderr;
    // LOOP is 3, the address of PCL's neighbour STATUS: a label is taken as a file address.
    EXPECT_EQ(result.Stdout.substr(0, result.Stdout.find('{')),
              "         1  0.000001 s  LOOP 18→38\r\n"
              "         2  0.000002 s  0x86 FF→FE\r\n"
              "         3  0.000003 s  LOOP 38→18\r\n"
              "         5  0.000005 s  PORTB 00→01\r\n"
              "         9  0.000009 s  PORTB 01→00\r\n"
              "         9  0.000009 s  LOOP 18→1C\r\n");
    auto unknown = Trazo({"--watch", "COUNT", "toggle.HEX"});
    EXPECT_EQ(unknown.Status, 64);
    EXPECT_EQ(unknown.Stderr, "trazo: --watch COUNT: weder Adresse noch Marke aus toggle.PRN\r\n");
}

TEST_F(TrazoTest, VcdOfThePinsAndWatchedValuesInTheClocksTime) {
    ASSERT_NO_FATAL_FAILURE(Assemble("toggle", ToggleProgram));
    auto result = Trazo({"--cycles", "12", "--watch", "PORTB", "--vcd", "run.vcd", "toggle.HEX"});
    ASSERT_EQ(result.Status, 0) << result.Stderr;
    std::string vcd = ReadFileBytes(dir / "run.vcd");
    EXPECT_NE(vcd.find("$timescale 1 us $end\r\n"), std::string::npos) << vcd;
    EXPECT_NE(vcd.find("$var wire 1 & RB0 $end\r\n"), std::string::npos);
    EXPECT_NE(vcd.find("$var reg 8 . PORTB $end\r\n"), std::string::npos);
    EXPECT_NE(vcd.find("$enddefinitions $end\r\n#0\r\n$dumpvars\r\n"), std::string::npos);
    // RB0 floats at first, drives 0 from cycle 2 (TRISB), 1 from 5, 0 from 9; the run ends
    // at 12.
    EXPECT_NE(vcd.find("#2\r\n0&\r\n"), std::string::npos) << vcd;
    EXPECT_NE(vcd.find("$dumpvars\r\nz!\r\n"), std::string::npos);
    EXPECT_NE(vcd.find("#5\r\n1&\r\nb00000001 .\r\n#9\r\n0&\r\nb00000000 .\r\n#12\r\n"),
              std::string::npos)
        << vcd;

    // At 32768 Hz a cycle is 122.0703125 us: picoseconds, rounded.
    ASSERT_EQ(
        Trazo({"--cycles", "12", "--clock", "32768Hz", "--vcd", "slow.vcd", "toggle.HEX"}).Status,
        0);
    std::string slow = ReadFileBytes(dir / "slow.vcd");
    EXPECT_NE(slow.find("$timescale 1 ps $end\r\n"), std::string::npos) << slow;
    EXPECT_NE(slow.find("#610351563\r\n1&\r\n"), std::string::npos) << slow;
}

TEST_F(TrazoTest, PinInputsTakeEffectFromTheirCycle) {
    // PORTB copied to 0CH again and again.
    ASSERT_NO_FATAL_FAILURE(Assemble("copy", "        ORG 0\r\n"
                                             "LOOP:   MOVF 6,W\r\n"
                                             "        MOVWF 0CH\r\n"
                                             "        GOTO LOOP\r\n"
                                             "        END\r\n"));
    auto valueAt = [&](const std::string& cycles) {
        auto result = Trazo(
            {"--set", "RB3=1@100", "--set", "RB0=1", "--cycles", cycles, "--json", "copy.HEX"});
        EXPECT_EQ(result.Status, 0) << result.Stderr;
        auto state = test_support::ParseTrazoJson(result.Stdout);
        return state ? state->Ram.at(0) : 0xFFFFu;
    };
    EXPECT_EQ(valueAt("50"), 0x01u);
    EXPECT_EQ(valueAt("200"), 0x09u);
}

TEST_F(TrazoTest, SummaryShowsTheStateReadably) {
    ASSERT_NO_FATAL_FAILURE(Assemble("call", CallProgram));
    auto result = Trazo({"--until", "STOP", "call.HEX"});
    ASSERT_EQ(result.Status, 0) << result.Stderr;
    EXPECT_EQ(result.Stdout.substr(0, result.Stdout.find("\r\n\r\n")),
              "Zyklen  5  (0.000005 s)\r\n"
              "Halt    vor STOP (0005H)\r\n"
              "PC      0005H\r\n"
              "W       00H\r\n"
              "STATUS  1FH  IRP=0 RP1=0 RP0=0 TO=1 PD=1 Z=1 DC=1 C=1\r\n"
              "Stapel  0003H");
    EXPECT_NE(result.Stdout.find("00H   00 00 06 1F 00 00 00 -- 00 00 00 00 00 00 00 00\r\n"),
              std::string::npos)
        << result.Stdout;
    EXPECT_NE(result.Stdout.find("80H   00 FF 06 1F 00 1F FF -- 00 00 00 00 00 00 00 00\r\n"),
              std::string::npos);
}

} // namespace

// telmur against outside references: gpasm must give the same code words, and every
// example must do its job in the gpsim simulator.
#include "tests/peers/example_runs.h"
#include "tests/peers/gpsim_run.h"
#include "tests/support/run_program.h"
#include "tests/support/tmux_session.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::FreshDirectory;
using test_support::ReadFileBytes;
using test_support::RunProgram;
using test_support::WriteFileBytes;
using namespace gpsim_run;
using namespace example_runs;

void Assemble(const fs::path& work, const std::string& name) {
    auto result = RunProgram(TELMUR_PATH, {name}, work);
    ASSERT_EQ(result.Status, 0) << result.Stdout;
}

// Every instruction form, our syntax.
constexpr const char* AllInstructions = R"(        ORG 0
START:  ADDLW 1
        ADDWF 20H,F
        ANDLW 0F0H
        ANDWF 21H,W
        BCF 3,5
        BSF 3,5
        BTFSC 3,2
        BTFSS 3,0
        CALL SUB
        CLRF 22H
        CLRW
        CLRWDT
        COMF 23H,F
        DECF 24H,W
        DECFSZ 25H,F
        GOTO START
        INCF 26H,F
        INCFSZ 27H,W
        IORLW 80H
        IORWF 28H,F
        MOVF 29H,W
        MOVLW -1
        MOVWF 7FH
        NOP
        OPTION
        RETFIE
        RETLW 'A'
SUB:    RETURN
        RLF 2AH,F
        RRF 2BH,W
        SLEEP
        SUBLW 10
        SUBWF 2CH,F
        SWAPF 2DH,W
        TRIS 6
        XORLW 55H
        XORWF 2EH,F
        SKIP Z
        SKIP NZ
        SKIP C
        SKIP NC
        SKIP DIGC
        SKIP NDIGC
        GOTO 1FFH
        CALL LO(SUB)
        MOVLW HI(1234H)
        ORG 100H
        DATA 1, 2, 'Z', -2
        END
)";

// The same program for gpasm. gpasm writes CLRW as 0103H; the low seven bits of
// CLRW are unused, and we leave them 0, so that word is given as a value here.
constexpr const char* AllInstructionsGpasm = R"(        processor 16c71
        radix dec
        org 0
START   addlw 1
        addwf 0x20,f
        andlw 0xF0
        andwf 0x21,w
        bcf 3,5
        bsf 3,5
        btfsc 3,2
        btfss 3,0
        call SUB
        clrf 0x22
        dw 0x0100
        clrwdt
        comf 0x23,f
        decf 0x24,w
        decfsz 0x25,f
        goto START
        incf 0x26,f
        incfsz 0x27,w
        iorlw 0x80
        iorwf 0x28,f
        movf 0x29,w
        movlw 0xFF
        movwf 0x7F
        nop
        option
        retfie
        retlw 'A'
SUB     return
        rlf 0x2A,f
        rrf 0x2B,w
        sleep
        sublw 10
        subwf 0x2C,f
        swapf 0x2D,w
        tris 6
        xorlw 0x55
        xorwf 0x2E,f
        skpz
        skpnz
        skpc
        skpnc
        skpdc
        skpndc
        goto 0x1FF
        call low SUB
        movlw high 0x1234
        org 0x100
        dw 1, 2, 'Z', 0xFE
        end
)";

TEST(TelmurAgainstGpasm, GivesTheSameHexFileForEveryInstruction) {
    std::string gpasm = test_support::FindInPath("gpasm");
    if (gpasm.empty()) GTEST_SKIP() << "gpasm is not installed";
    fs::path work = FreshDirectory("telmur_gpasm");
    WriteFileBytes(work / "all.pic", AllInstructions);
    WriteFileBytes(work / "all.asm", AllInstructionsGpasm);
    ASSERT_NO_FATAL_FAILURE(Assemble(work, "all.pic"));
    auto reference = RunProgram(gpasm, {"-a", "inhx8m", "-w", "2", "all.asm"}, work);
    ASSERT_EQ(reference.Status, 0) << reference.Stdout << reference.Stderr;
    // gpasm ends its lines with LF alone; the records themselves must be equal.
    std::string expected;
    for (char c : ReadFileBytes(work / "all.hex")) {
        if (c == '\n' && (expected.empty() || expected.back() != '\r')) expected += '\r';
        expected += c;
    }
    EXPECT_EQ(ReadFileBytes(work / "all.HEX"), expected);
}

class ExampleInGpsim : public testing::TestWithParam<ExampleRun> {};

TEST_P(ExampleInGpsim, LeavesTheRegistersItIsMeantTo) {
    const ExampleRun& c = GetParam();
    if (GpsimPath().empty()) GTEST_SKIP() << "gpsim is not installed";

    fs::path work = FreshDirectory("telmur_gpsim_" + c.Name);
    fs::path examples = fs::path(PIC_SOURCE_DIR) / "examples";
    fs::copy_file(examples / (c.Program + ".pic"), work / (c.Program + ".pic"));
    fs::copy_file(examples / "p16c71.inc", work / "p16c71.inc");
    ASSERT_NO_FATAL_FAILURE(Assemble(work, c.Program + ".pic"));

    std::string script = GpsimPinSetup(c) + "break c " + std::to_string(c.Cycles) + "\nrun\n";
    for (const auto& check : c.Checks)
        script += check.Query + "\n";
    auto run = RunGpsim(work, c.Program + ".HEX", script);
    ASSERT_EQ(run.Status, 0) << run.Stdout << run.Stderr;
    ASSERT_EQ(run.Stdout.find("ERROR"), std::string::npos) << run.Stdout;

    auto values = PrintedRegisters(run.Stdout);
    for (const auto& check : c.Checks) {
        auto found = values.find(PrintedName(check.Query));
        ASSERT_NE(found, values.end()) << check.Query << " not printed:\n" << run.Stdout;
        EXPECT_EQ(found->second & check.Mask, check.Expected) << check.Query;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleInGpsim, testing::ValuesIn(ExampleRuns()),
                         [](const testing::TestParamInfo<ExampleRun>& testInfo) {
                             return testInfo.param.Name;
                         });

// Every example is covered by a simulation above.
TEST(ExampleInGpsim, CoversEveryExample) {
    std::vector<std::string> simulated;
    for (const auto& c : ExampleRuns())
        simulated.push_back(c.Program);
    for (const auto& entry : fs::directory_iterator(fs::path(PIC_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".pic") {
            EXPECT_NE(std::find(simulated.begin(), simulated.end(), entry.path().stem().string()),
                      simulated.end())
                << entry.path().filename() << " has no simulation";
        }
}

} // namespace

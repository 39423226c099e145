// telmur against outside references: gpasm must give the same code words, and every
// example must do its job in the gpsim simulator.
#include "tests/support/run_program.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::FreshDirectory;
using test_support::ReadFileBytes;
using test_support::RunProgram;
using test_support::WriteFileBytes;

// The tool's path from PATH; empty when it is not installed.
std::string FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        fs::path candidate = fs::path(dir) / name;
        if (fs::exists(candidate)) return candidate.string();
    }
    return {};
}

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
    std::string gpasm = FindTool("gpasm");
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

// One register read after the run: the value and mask must equal expected.
struct RegisterCheck {
    std::string Query; // a gpsim expression: a register name or reg(address)
    unsigned Mask;
    unsigned Expected;
};

struct SimulationCase {
    std::string Name;
    std::string Program;
    std::string Setup; // gpsim commands that connect the pins before the run
    long Cycles;
    std::vector<RegisterCheck> Checks;
};

void PrintTo(const SimulationCase& c, std::ostream* os) {
    *os << c.Name;
}

// Drives a pin to a fixed voltage through gpsim's pull-up module.
std::string Voltage(const std::string& pin, double volts) {
    std::string source = "V_" + pin;
    return "module load pullup " + source + "\n" + source + ".voltage = " + std::to_string(volts) +
           "\n" + source + ".resistance = 100.0\nnode n_" + pin + "\nattach n_" + pin + " " +
           source + ".pin " + pin + "\n";
}

// RA0..RA3 set to the bits of value.
std::string PortANibble(unsigned value) {
    std::string setup;
    for (int bit = 0; bit < 4; ++bit)
        setup += Voltage("porta" + std::to_string(bit), (value >> bit) & 1 ? 5.0 : 0.0);
    return setup;
}

const std::string Modules = "module library libgpsim_modules\n";

std::vector<SimulationCase> SimulationCases() {
    std::vector<SimulationCase> cases = {
        // After 1.1 s at 4 MHz the LED has changed five times (every 250 ms, from the start).
        {"blink",
         "blink",
         "",
         1100000,
         {{"trisb", 0xFF, 0xFE}, {"reg(0x0e)", 0xFF, 5}, {"portb", 0x01, 0x01}}},
        {"blink_early", "blink", "", 400000, {{"reg(0x0e)", 0xFF, 2}, {"portb", 0x01, 0x00}}},
    };
    // ADRES = voltage / 5 V * 255, shown on PORTB; ADIF tells the conversion ended.
    for (auto [volts, adres] : {std::pair{0.0, 0x00u}, {1.0, 0x33u}, {2.0, 0x66u}, {5.0, 0xFFu}})
        cases.push_back({"adc_" + std::to_string(static_cast<int>(volts * 10)) + "dV",
                         "adc",
                         Modules + Voltage("porta0", volts),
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
                                    {15u, 0x79u}})
        cases.push_back({"table_" + std::to_string(number),
                         "table",
                         Modules + PortANibble(number),
                         2000,
                         {{"portb", 0xFF, segments}, {"trisb", 0xFF, 0x00}}});
    return cases;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The values gpsim printed for the queries, by the name it printed them under: lines like
// "portb = 0x3f", "REG00C = 0x05" or "adres[0x1e] = $66".
std::map<std::string, unsigned> PrintedRegisters(const std::string& output) {
    std::map<std::string, unsigned> values;
    for (std::size_t at = output.find(" = "); at != std::string::npos;
         at = output.find(" = ", at + 3)) {
        std::size_t nameEnd = at;
        if (nameEnd > 0 && output[nameEnd - 1] == ']') {
            std::size_t open = output.rfind('[', nameEnd);
            if (open == std::string::npos) continue;
            nameEnd = open;
        }
        std::size_t nameStart = nameEnd;
        while (nameStart > 0 && IsNameChar(output[nameStart - 1]))
            --nameStart;
        std::size_t digits = at + 3;
        if (output.compare(digits, 2, "0x") == 0)
            digits += 2;
        else if (output.compare(digits, 1, "$") == 0)
            digits += 1;
        else
            continue;
        std::size_t digitsEnd = digits;
        while (digitsEnd < output.size() &&
               std::isxdigit(static_cast<unsigned char>(output[digitsEnd])))
            ++digitsEnd;
        if (nameStart == nameEnd || digits == digitsEnd) continue;
        values[output.substr(nameStart, nameEnd - nameStart)] = static_cast<unsigned>(
            std::stoul(output.substr(digits, digitsEnd - digits), nullptr, 16));
    }
    return values;
}

// gpsim names a plain file register REGxxx, with three hex digits.
std::string PrintedName(const std::string& query) {
    const std::string prefix = "reg(0x";
    if (query.size() > prefix.size() + 1 && query.compare(0, prefix.size(), prefix) == 0 &&
        query.back() == ')') {
        std::string digits = query.substr(prefix.size(), query.size() - prefix.size() - 1);
        bool hex = true;
        for (char& c : digits) {
            hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (hex)
            return "REG" + std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
    }
    return query;
}

class ExampleInGpsim : public testing::TestWithParam<SimulationCase> {};

TEST_P(ExampleInGpsim, LeavesTheRegistersItIsMeantTo) {
    const SimulationCase& c = GetParam();
    std::string gpsim = FindTool("gpsim");
    if (gpsim.empty()) GTEST_SKIP() << "gpsim is not installed";

    fs::path work = FreshDirectory("telmur_gpsim_" + c.Name);
    fs::path examples = fs::path(PIC_SOURCE_DIR) / "examples";
    fs::copy_file(examples / (c.Program + ".pic"), work / (c.Program + ".pic"));
    fs::copy_file(examples / "p16c71.inc", work / "p16c71.inc");
    ASSERT_NO_FATAL_FAILURE(Assemble(work, c.Program + ".pic"));

    std::string script = c.Setup + "break c " + std::to_string(c.Cycles) + "\nrun\n";
    for (const auto& check : c.Checks)
        script += check.Query + "\n";
    script += "quit\n";
    WriteFileBytes(work / "run.stc", script);
    // gpsim without a program to run never stops, whatever the break says; one that ignores
    // the TERM signal is killed ten seconds later.
    auto run = RunProgram(
        "/usr/bin/timeout",
        {"-k", "10", "120", gpsim, "-i", "-p", "p16c71", "-c", "run.stc", c.Program + ".HEX"},
        work);
    ASSERT_EQ(run.Status, 0) << run.Stdout << run.Stderr;
    ASSERT_EQ(run.Stdout.find("ERROR"), std::string::npos) << run.Stdout;

    auto values = PrintedRegisters(run.Stdout);
    for (const auto& check : c.Checks) {
        auto found = values.find(PrintedName(check.Query));
        ASSERT_NE(found, values.end()) << check.Query << " not printed:\n" << run.Stdout;
        EXPECT_EQ(found->second & check.Mask, check.Expected) << check.Query;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleInGpsim, testing::ValuesIn(SimulationCases()),
                         [](const testing::TestParamInfo<SimulationCase>& testInfo) {
                             return testInfo.param.Name;
                         });

// Every example is covered by a simulation above.
TEST(ExampleInGpsim, CoversEveryExample) {
    std::vector<std::string> simulated;
    for (const auto& c : SimulationCases())
        simulated.push_back(c.Program);
    for (const auto& entry : fs::directory_iterator(fs::path(PIC_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".pic") {
            EXPECT_NE(std::find(simulated.begin(), simulated.end(), entry.path().stem().string()),
                      simulated.end())
                << entry.path().filename() << " has no simulation";
        }
}

} // namespace

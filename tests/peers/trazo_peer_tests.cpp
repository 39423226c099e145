// trazo against gpsim: random programs and gpasm-made HEX files run to DONE in both must
// leave the same machine, and the examples must do their jobs in trazo as they do in gpsim.
#include "clisim/symbol_list.h"
#include "tests/peers/example_runs.h"
#include "tests/peers/gpsim_run.h"
#include "tests/peers/trazo_program_generator.h"
#include "tests/support/run_program.h"
#include "tests/support/tmux_session.h"
#include "tests/support/trazo_json.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::RunProgram;
using test_support::TrazoState;
using test_support::WriteFileBytes;

constexpr unsigned long long CycleGuard = 3'000'000; // no generated program runs this long

// Where gpsim shows a register otherwise than the device has it: the bits compared. Each
// difference from gpsim is shown, with its reason, by GpsimExceptions below.
struct ComparedBitsOf {
    const char* Register;
    unsigned Mask;
};

const ComparedBitsOf GpsimRegisterExceptions[] = {{"TRISA", 0x1F}};

struct SfrAddress {
    const char* Name;
    unsigned Address;
};

// The registers of trazo's JSON by their file address in gpsim's dump.
const SfrAddress DumpedSfrs[] = {
    {"TMR0", 0x01},   {"PCL", 0x02},    {"STATUS", 0x03}, {"FSR", 0x04},    {"PORTA", 0x05},
    {"PORTB", 0x06},  {"ADCON0", 0x08}, {"ADRES", 0x09},  {"PCLATH", 0x0A}, {"INTCON", 0x0B},
    {"OPTION", 0x81}, {"TRISA", 0x85},  {"TRISB", 0x86},  {"ADCON1", 0x88},
};

unsigned ComparedBits(const std::string& name) {
    for (const ComparedBitsOf& exception : GpsimRegisterExceptions)
        if (name == exception.Register) return exception.Mask;
    return 0xFF;
}

unsigned EnvironmentNumber(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

void Assemble(const fs::path& work, const std::string& name) {
    auto result = RunProgram(TELMUR_PATH, {name}, work);
    ASSERT_EQ(result.Status, 0) << result.Stdout;
    ASSERT_NE(result.Stdout.find("keine Fehler"), std::string::npos) << result.Stdout;
}

// The address of DONE from telmur's listing of prog.pic.
unsigned DoneAddress(const fs::path& work) {
    clisim::SymbolValues symbols = clisim::ReadSymbolList(ReadFileBytes(work / "prog.PRN"));
    auto done = clisim::FindSymbol(symbols, "DONE");
    EXPECT_TRUE(done.has_value()) << "no DONE in the listing";
    return done ? static_cast<unsigned>(*done) : 0;
}

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// An unimplemented register reads as 0 and takes no write; gpsim would stop at each.
const std::string ReadsOfUnimplemented = "p16c71.BreakOnInvalidRegisterRead = false\n"
                                         "p16c71.BreakOnInvalidRegisterWrite = false\n";

std::optional<gpsim_run::MachineDump> RunGpsimToDone(const fs::path& work, const std::string& hex,
                                                     unsigned done) {
    auto run = gpsim_run::RunGpsim(work, hex,
                                   "frequency 4000000\nbreak e " + Hex(done) + "\nbreak c " +
                                       std::to_string(CycleGuard) + "\n" + ReadsOfUnimplemented +
                                       "run\ncycles\ndump\n");
    EXPECT_EQ(run.Status, 0) << run.Stderr;
    auto dump = gpsim_run::ReadMachineDump(run.Stdout);
    EXPECT_TRUE(dump.has_value()) << run.Stdout;
    if (dump) {
        EXPECT_EQ(dump->Pc, done) << "gpsim did not reach DONE:\n" << run.Stdout;
    }
    return dump;
}

std::optional<TrazoState> RunTrazo(const fs::path& work, const std::vector<std::string>& args) {
    auto run = RunProgram(TRAZO_PATH, args, work);
    EXPECT_EQ(run.Status, 0) << run.Stderr;
    std::string why;
    auto state = test_support::ParseTrazoJson(run.Stdout, &why);
    EXPECT_TRUE(state.has_value()) << why << "\n" << run.Stdout << run.Stderr;
    return state;
}

constexpr unsigned InterruptCount = 0x24; // the generated programs' count of interrupts
constexpr unsigned SavedW = 0x22, SavedStatus = 0x23;

// Every value both show, and the cycles, must agree, but for the listed exceptions.
void ExpectSameMachine(const TrazoState& trazo, const gpsim_run::MachineDump& gpsim) {
    // gpsim sets T0IF a cycle after TMR0 turns to 00H (see GpsimExceptions), so where an
    // overflow falls at the end of an instruction it takes the interrupt an instruction
    // later. So the generated programs take their interrupts last and wait for the last one:
    // the cycles then differ by at most two for each interrupt and a round of the six-cycle
    // wait, TMR0 and the T0IF of the free-running timer by that time, and the W and STATUS
    // that the interrupt routine saved by the instruction it interrupted.
    unsigned interrupts = trazo.Ram.size() == 36 ? trazo.Ram[InterruptCount - 0x0C] : 0;
    if (interrupts == 0) {
        EXPECT_EQ(trazo.Cycles, gpsim.Cycles) << "cycles";
    } else {
        auto apart = static_cast<long long>(trazo.Cycles) - static_cast<long long>(gpsim.Cycles);
        EXPECT_LE(std::llabs(apart), 6 + 2 * static_cast<long long>(interrupts))
            << "cycles " << trazo.Cycles << " and " << gpsim.Cycles << ", " << interrupts
            << " interrupts";
    }
    EXPECT_EQ(trazo.Pc, gpsim.Pc) << "PC";
    EXPECT_EQ(trazo.W, gpsim.W) << "W";
    for (const SfrAddress& sfr : DumpedSfrs) {
        unsigned mask = ComparedBits(sfr.Name);
        if (interrupts > 0 && sfr.Address == 0x01) continue;
        if (interrupts > 0 && sfr.Address == 0x0B) mask &= ~0x04u;
        auto dumped = gpsim.Registers.find(sfr.Address);
        ASSERT_NE(dumped, gpsim.Registers.end()) << sfr.Name << " not in gpsim's dump";
        EXPECT_EQ(trazo.SfrValue(sfr.Name) & mask, dumped->second & mask) << sfr.Name;
    }
    ASSERT_EQ(trazo.Ram.size(), 36u);
    for (unsigned i = 0; i < 36; ++i) {
        if (interrupts > 0 && (0x0C + i == SavedW || 0x0C + i == SavedStatus)) continue;
        auto dumped = gpsim.Registers.find(0x0C + i);
        ASSERT_NE(dumped, gpsim.Registers.end());
        EXPECT_EQ(trazo.Ram[i], dumped->second) << "RAM " << Hex(0x0C + i);
    }
}

class PeersInstalled : public testing::Test {
protected:
    void SetUp() override {
        if (gpsim_run::GpsimPath().empty()) GTEST_SKIP() << "gpsim is not installed";
    }
};

// The generated programs in batches that ctest runs side by side; TRAZO_PEER_PROGRAMS and
// TRAZO_PEER_FIRST_SEED choose a longer or another run.
constexpr unsigned Batches = 12;

class GeneratedPrograms : public PeersInstalled, public testing::WithParamInterface<unsigned> {};

TEST_P(GeneratedPrograms, LeaveTheSameMachineInTrazoAsInGpsim) {
    unsigned total = EnvironmentNumber("TRAZO_PEER_PROGRAMS", 300);
    unsigned firstSeed = EnvironmentNumber("TRAZO_PEER_FIRST_SEED", 1);
    unsigned perBatch = (total + Batches - 1) / Batches;
    fs::path work = test_support::FreshDirectory("trazo_gpsim_" + std::to_string(GetParam()));
    for (unsigned n = GetParam() * perBatch; n < std::min(total, (GetParam() + 1) * perBatch);
         ++n) {
        unsigned seed = firstSeed + n;
        SCOPED_TRACE("program " + std::to_string(seed));
        WriteFileBytes(work / "prog.pic", trazo_peer::GenerateProgram(seed));
        ASSERT_NO_FATAL_FAILURE(Assemble(work, "prog.pic"));
        unsigned done = DoneAddress(work);
        auto gpsim = RunGpsimToDone(work, "prog.HEX", done);
        auto trazo = RunTrazo(work, {"--until", "DONE", "--cycles", std::to_string(CycleGuard),
                                     "--json", "prog.HEX"});
        if (!gpsim || !trazo) continue;
        ExpectSameMachine(*trazo, *gpsim);
        if (HasFailure()) {
            // The first failing program of the batch is kept to be looked at.
            fs::copy_file(work / "prog.pic",
                          work.parent_path() / ("failed_" + std::to_string(seed) + ".pic"),
                          fs::copy_options::overwrite_existing);
            FAIL() << "program " << seed << " kept as failed_" << seed << ".pic in "
                   << work.parent_path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, GeneratedPrograms, testing::Range(0u, Batches));

// gpasm's HEX files (with the configuration word and an address record) run in both.
class GpasmPrograms : public PeersInstalled, public testing::WithParamInterface<unsigned> {};

TEST_P(GpasmPrograms, LeaveTheSameMachineInTrazoAsInGpsim) {
    std::string gpasm = test_support::FindInPath("gpasm");
    if (gpasm.empty()) GTEST_SKIP() << "gpasm is not installed";
    // The watchdog on and off, the power-up timer and the oscillators varied.
    static const unsigned configs[] = {0x3FFF, 0x3FFB, 0x3FF1, 0x3FF6, 0x3FFD, 0x3FFA};
    unsigned config = configs[GetParam() % std::size(configs)];
    unsigned seed = 90001 + GetParam();
    fs::path work = test_support::FreshDirectory("trazo_gpasm_" + std::to_string(GetParam()));
    trazo_peer::GpasmProgram program = trazo_peer::GenerateGpasmProgram(seed, config);
    // telmur's listing of the same code tells where DONE lies.
    WriteFileBytes(work / "prog.pic", program.Telmur);
    ASSERT_NO_FATAL_FAILURE(Assemble(work, "prog.pic"));
    unsigned done = DoneAddress(work);
    WriteFileBytes(work / "gp.asm", program.Gpasm);
    auto assembled = RunProgram(gpasm, {"-w", "2", "gp.asm"}, work);
    ASSERT_EQ(assembled.Status, 0) << assembled.Stdout << assembled.Stderr;

    auto gpsim = RunGpsimToDone(work, "gp.hex", done);
    auto trazo = RunTrazo(
        work, {"--until", Hex(done), "--cycles", std::to_string(CycleGuard), "--json", "gp.hex"});
    ASSERT_TRUE(gpsim && trazo);
    EXPECT_EQ(trazo->Config, config);
    ExpectSameMachine(*trazo, *gpsim);
}

INSTANTIATE_TEST_SUITE_P(Config, GpasmPrograms, testing::Range(0u, 6u));

// Where gpsim departs from the data sheet, each with a program that shows it: the value
// trazo gives (the data sheet's) and gpsim's. The generated programs keep clear of these.
struct GpsimException {
    const char* Name;
    const char* Reason;
    std::string Program; // telmur source ending at DONE
    enum class Read { Ram0C, TrisA } What;
    unsigned long long Trazo;
    unsigned long long Gpsim;
};

void PrintTo(const GpsimException& exception, std::ostream* os) {
    *os << exception.Name;
}

std::string Nops(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "NOP\n";
    return lines;
}

const std::vector<GpsimException> GpsimExceptions = {
    {"ClrwWithItsUnusedBitsClear",
     "CLRW is 00 0001 0xxx xxxx; gpsim runs only gpasm's 0103H and telmur's 0100H as an invalid "
     "word. The generated telmur programs have no CLRW; gpasm's have it.",
     "MOVLW 5\nCLRW\nMOVWF 0CH\n", GpsimException::Read::Ram0C, 0, 5},
    {"PrescalerFromTheWatchdogToTmr0",
     "TMR0 counts on at the new rate; gpsim's TMR0 stops. The generated programs set OPTION once.",
     "MOVLW 88H\nOPTION\nMOVLW 10\nMOVWF 0DH\nL: DECFSZ 0DH,F\nGOTO L\nCLRWDT\nMOVLW 80H\n"
     "OPTION\nMOVLW 30\nMOVWF 0DH\nM: DECFSZ 0DH,F\nGOTO M\nMOVF 1,W\nMOVWF 0CH\n",
     GpsimException::Read::Ram0C, 80, 34},
    {"SleepWithThePrescalerAtTmr0",
     "SLEEP clears the watchdog's prescaler, as CLRWDT does; gpsim also clears it when TMR0 has "
     "it, which its CLRWDT does not. The generated programs sleep with the prescaler at the "
     "watchdog.",
     "MOVLW 81H\nOPTION\nCLRWDT\nNOP\nNOP\nNOP\nNOP\nSLEEP\nNOP\nMOVF 1,W\nMOVWF 0CH\n",
     GpsimException::Read::Ram0C, 2, 1},
    {"T0ifWithTheOverflow",
     "the overflow of TMR0 from FFH to 00H sets T0IF; gpsim sets it a cycle later. The "
     "generated programs look at T0IF half a period from an overflow.",
     "MOVLW 88H\nOPTION\n" + Nops(255) + "MOVF 0BH,W\nMOVWF 0CH\n", GpsimException::Read::Ram0C, 4,
     0},
    {"TrisaHasFiveBits",
     "TRISA has five bits and reads 1FH after reset; gpsim reads bit 5 as 1. TRISA is compared "
     "in its five bits.",
     "NOP\n", GpsimException::Read::TrisA, 0x1F, 0x3F},
};

class GpsimDeparture : public PeersInstalled, public testing::WithParamInterface<GpsimException> {};

TEST_P(GpsimDeparture, ShowsWhereGpsimDepartsFromTheDataSheet) {
    const GpsimException& exception = GetParam();
    SCOPED_TRACE(exception.Reason);
    fs::path work = test_support::FreshDirectory(std::string("trazo_exception_") + exception.Name);
    std::string source = "        ORG 0\r\n";
    std::istringstream lines(exception.Program);
    for (std::string line; std::getline(lines, line);) {
        bool labelled = line.find(':') != std::string::npos;
        source += (labelled ? "" : "        ") + line + "\r\n";
    }
    source += "DONE:   GOTO DONE\r\n        END\r\n";
    WriteFileBytes(work / "prog.pic", source);
    ASSERT_NO_FATAL_FAILURE(Assemble(work, "prog.pic"));
    unsigned done = DoneAddress(work);
    auto gpsim = RunGpsimToDone(work, "prog.HEX", done);
    auto trazo = RunTrazo(work, {"--until", "DONE", "--json", "prog.HEX"});
    ASSERT_TRUE(gpsim && trazo);
    unsigned long long trazoValue = 0, gpsimValue = 0;
    switch (exception.What) {
    case GpsimException::Read::Ram0C:
        trazoValue = trazo->Ram.at(0);
        gpsimValue = gpsim->Registers.at(0x0C);
        break;
    case GpsimException::Read::TrisA:
        trazoValue = trazo->SfrValue("TRISA");
        gpsimValue = gpsim->Registers.at(0x85);
        break;
    }
    EXPECT_EQ(trazoValue, exception.Trazo) << "trazo";
    EXPECT_EQ(gpsimValue, exception.Gpsim) << "gpsim (has it been mended?)";
}

INSTANTIATE_TEST_SUITE_P(Listed, GpsimDeparture, testing::ValuesIn(GpsimExceptions),
                         [](const testing::TestParamInfo<GpsimException>& exception) {
                             return std::string(exception.param.Name);
                         });

// gpasm's __CONFIG switches the watchdog: a program that never clears it is reset by it, and
// counts the resets in 0CH, only when it is on.
TEST(WatchdogInTheConfigurationWord, ResetsOnlyWhenItIsOn) {
    std::string gpasm = test_support::FindInPath("gpasm");
    if (gpasm.empty()) GTEST_SKIP() << "gpasm is not installed";
    fs::path work = test_support::FreshDirectory("trazo_config_watchdog");
    for (auto [name, config, resets] : {std::tuple{"on", 0x3FFF, 2}, {"off", 0x3FFB, 0}}) {
        SCOPED_TRACE(name);
        std::string file = std::string("wdt") + name;
        WriteFileBytes(work / (file + ".asm"),
                       "        processor 16c71\n"
                       "        __CONFIG " +
                           Hex(static_cast<unsigned>(config)) +
                           "\n"
                           "        org 0\n"
                           "        btfss 3,4       ; TO clear: the watchdog has reset it\n"
                           "        incf 0x0C,f\n"
                           "loop    goto loop\n"
                           "        end\n");
        auto assembled = RunProgram(gpasm, {file + ".asm"}, work);
        ASSERT_EQ(assembled.Status, 0) << assembled.Stdout << assembled.Stderr;
        // The watchdog's 18 ms with the reset prescaler of 1:128: a reset every 2,304,000 cycles.
        auto state = RunTrazo(work, {"--cycles", "5000000", "--json", file + ".hex"});
        ASSERT_TRUE(state);
        EXPECT_EQ(state->Config, static_cast<unsigned>(config));
        EXPECT_EQ(state->Ram.at(0), static_cast<unsigned>(resets));
        EXPECT_EQ(state->SfrValue("STATUS") & 0x10, resets ? 0u : 0x10u);
    }
}

// The examples do in trazo what the gpsim peer test sees them do in gpsim.
class ExampleInTrazo : public testing::TestWithParam<example_runs::ExampleRun> {};

fs::path AssembledExample(const std::string& program, const std::string& name) {
    fs::path work = test_support::FreshDirectory("trazo_example_" + name);
    fs::path examples = fs::path(PIC_SOURCE_DIR) / "examples";
    fs::copy_file(examples / (program + ".pic"), work / (program + ".pic"));
    fs::copy_file(examples / "p16c71.inc", work / "p16c71.inc");
    Assemble(work, program + ".pic");
    return work;
}

// A gpsim query's value in trazo's state: "portb" or "reg(0x0e)".
unsigned QueriedValue(const TrazoState& state, const std::string& query) {
    if (query.rfind("reg(0x", 0) == 0)
        return state.Ram.at(std::stoul(query.substr(6), nullptr, 16) - 0x0C);
    std::string name;
    for (char c : query)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return state.SfrValue(name);
}

TEST_P(ExampleInTrazo, LeavesTheRegistersItIsMeantTo) {
    const example_runs::ExampleRun& run = GetParam();
    fs::path work;
    ASSERT_NO_FATAL_FAILURE(work = AssembledExample(run.Program, run.Name));
    std::vector<std::string> args = {"--cycles", std::to_string(run.Cycles), "--json"};
    for (const auto& [pin, volts] : run.Pins) {
        char setting[32];
        std::snprintf(setting, sizeof setting, "%s=%.2fV", pin.c_str(), volts);
        args.insert(args.end(), {"--set", setting});
    }
    args.push_back(run.Program + ".HEX");
    auto state = RunTrazo(work, args);
    ASSERT_TRUE(state);
    for (const auto& check : run.Checks)
        EXPECT_EQ(QueriedValue(*state, check.Query) & check.Mask, check.Expected) << check.Query;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleInTrazo, testing::ValuesIn(example_runs::ExampleRuns()),
                         [](const testing::TestParamInfo<example_runs::ExampleRun>& example) {
                             return example.param.Name;
                         });

TEST(BlinkInTrazo, TogglesRb0Every250Milliseconds) {
    fs::path work;
    ASSERT_NO_FATAL_FAILURE(work = AssembledExample("blink", "blink_watch"));
    auto run =
        RunProgram(TRAZO_PATH, {"--cycles", "1100000", "--watch", "PORTB", "blink.HEX"}, work);
    ASSERT_EQ(run.Status, 0) << run.Stderr;
    // "    250012  0.250012 s  PORTB 01→00"
    std::vector<double> times;
    std::istringstream lines(run.Stdout);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("PORTB ") == std::string::npos) continue;
        std::istringstream fields(line);
        unsigned long long cycle;
        double seconds;
        std::string unit;
        fields >> cycle >> seconds >> unit;
        ASSERT_EQ(unit, "s") << line;
        times.push_back(seconds);
    }
    ASSERT_GE(times.size(), 5u) << run.Stdout;
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.250, 0.0005) << "change " << i;
}

} // namespace

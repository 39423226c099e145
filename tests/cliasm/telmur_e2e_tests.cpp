// telmur as a whole: standard output, exit status and every file it leaves,
// compared byte for byte with the expected files under fixtures/.
#include "common/version.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::RunProgram;

// Every regular file below root, by its path relative to root, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = ReadFileBytes(entry.path());
    return files;
}

const fs::path Fixtures = fs::path(PIC_SOURCE_DIR) / "tests/cliasm/fixtures";

struct TelmurCase {
    const char* Name;    // also the name of the expected standard output
    const char* Sources; // fixtures/src/<Sources> is copied into the work directory
    std::optional<std::vector<std::string>> Args; // none: telmur asks for the name
    const char* Input;                            // standard input
    const char* Outputs; // fixtures/out/<Outputs>: the files it creates; "" for none
    int Status;
    const char* Err = "";
};

void PrintTo(const TelmurCase& c, std::ostream* os) {
    *os << c.Name;
}

const TelmurCase Cases[] = {
    {"success", "ok", {{"ok"}}, "", "ok", 0},
    {"prompt", "ok", std::nullopt, "ok\n", "ok", 0},
    {"prompt_empty", "ok", std::nullopt, "\n", "", 0},
    {"not_found", "ok", {{"missing"}}, "", "", 1},
    {"empty_parameter", "ok", {{""}}, "", "", 100},
    {"pass1_error", "pass1", {{"bad"}}, "", "", 1},
    {"pass2_error", "pass2", {{"late.PIC", "ignored"}}, "", "pass2", 1},
    {"include", "include", {{"inc"}}, "", "include", 0},
    {"include_error", "include", {{"broken"}}, "", "", 1},
    {"missing_include", "include", {{"lost"}}, "", "", 1},
    {"seven_levels", "deep", {{"deep7"}}, "", "deep7", 0},
    {"eight_levels", "deep", {{"deep8"}}, "", "", 1},
    {"name_x", "names", {{"X"}}, "", "x_pic", 0},
    {"name_x", "names", {{"X."}}, "", "x_pic", 0},
    {"name_x_asm", "names", {{"X.ASM"}}, "", "x_asm", 0},
    {"name_a_b", "names", {{"A.B.PIC"}}, "", "a_b", 0},
    {"name_dir", "names", {{"dir/with.dot/name"}}, "", "dir", 0},
    {"io_failure", "io", {{"io"}}, "", "", 21, "Runtime error 21: io.HEX: Is a directory\r\n"},
    {"hex_is_source", "clash", {{"prog.HEX"}}, "", "", 1},
    {"prn_is_source", "clash", {{"x.PRN"}}, "", "", 1},
    {"prn_is_include", "clash", {{"inc"}}, "", "", 1},
    {"hex_is_include", "clash", {{"sub/hinc"}}, "", "", 1},
    {"lookup", "lookup", {{"src/prog"}}, "", "lookup", 0},
    {"lookup_cwd", "lookup_cwd", {{"src/prog"}}, "", "lookup_cwd", 0},
};

class TelmurRun : public testing::TestWithParam<TelmurCase> {};

TEST_P(TelmurRun, PrintsExitsAndWritesAsExpected) {
    const TelmurCase& c = GetParam();
    std::string testName = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(testName.begin(), testName.end(), '/', '_');
    fs::path work = test_support::FreshDirectory("telmur_" + testName);
    fs::copy(Fixtures / "src" / c.Sources, work, fs::copy_options::recursive);

    auto expectedFiles = FilesBelow(work);
    if (*c.Outputs != '\0')
        for (auto& [name, bytes] : FilesBelow(Fixtures / "out" / c.Outputs))
            expectedFiles[name] = bytes;

    auto result =
        RunProgram(TELMUR_PATH, c.Args.value_or(std::vector<std::string>{}), work, c.Input);

    EXPECT_EQ(result.Status, c.Status);
    EXPECT_EQ(result.Stdout, ReadFileBytes(Fixtures / "stdout" / (std::string(c.Name) + ".txt")));
    EXPECT_EQ(result.Stderr, c.Err);
    auto actualFiles = FilesBelow(work);
    for (auto& [name, bytes] : expectedFiles) {
        auto found = actualFiles.find(name);
        ASSERT_NE(found, actualFiles.end()) << name << " is missing";
        EXPECT_EQ(found->second, bytes) << "in " << name;
    }
    for (auto& [name, bytes] : actualFiles)
        EXPECT_TRUE(expectedFiles.contains(name)) << name << " should not have been written";
}

INSTANTIATE_TEST_SUITE_P(Telmur, TelmurRun, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TelmurCase>& testInfo) {
                             return std::string(testInfo.param.Name) + "_" +
                                    std::to_string(testInfo.index);
                         });

// A FIFO without a writer and an endless device are no source files: each INCLUDE of one
// ends the run at once with the message of a file that is not there.
TEST(TelmurSpecialFiles, IncludeOfAFifoOrADeviceIsNotRead) {
    fs::path work = test_support::FreshDirectory("telmur_special");
    ASSERT_EQ(mkfifo((work / "pipe.inc").c_str(), 0600), 0);
    for (std::string name : {"pipe.inc", "/dev/zero"}) {
        test_support::WriteFileBytes(work / "prog.PIC", "  NOP\r\n  INCLUDE " + name + "\r\n");
        auto result = RunProgram(TELMUR_PATH, {"prog"}, work);
        EXPECT_EQ(result.Status, 1) << name;
        EXPECT_NE(result.Stdout.find("line 2 :   INCLUDE " + name + "?\r\nkann Datei \"" + name +
                                     "\" nicht finden\r\n"),
                  std::string::npos)
            << result.Stdout;
        EXPECT_FALSE(fs::exists(work / "prog.HEX"));
    }
    // A FIFO as the main source is not found either.
    auto result = RunProgram(TELMUR_PATH, {"pipe.inc"}, work);
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Stdout.find("Datei pipe.inc nicht gefunden\r\n"), std::string::npos);
    fs::remove_all(work);
}

// A source or include file that is there but may not be read is an input/output failure.
TEST(TelmurUnreadable, PermissionDeniedEndsWithTheRunTimeError) {
    if (!test_support::UnprivilegedRunner::Available()) GTEST_SKIP() << "root without setpriv";
    fs::path work = test_support::FreshDirectory("telmur_unreadable");
    test_support::WriteFileBytes(work / "locked.PIC", "  NOP\r\n");
    test_support::WriteFileBytes(work / "locked.inc", "  NOP\r\n");
    test_support::WriteFileBytes(work / "main.PIC", "  INCLUDE locked.inc\r\n");
    fs::permissions(work / "locked.PIC", fs::perms::none);
    fs::permissions(work / "locked.inc", fs::perms::none);
    fs::permissions(work, fs::perms::all);
    for (const char* name : {"locked", "main"}) {
        auto result = test_support::UnprivilegedRunner::Run(TELMUR_PATH, {name}, work);
        std::string file = name == std::string("locked") ? "locked.PIC" : "locked.inc";
        EXPECT_EQ(result.Status, 13) << name;
        EXPECT_EQ(result.Stderr, "Runtime error 13: " + file + ": Permission denied\r\n");
        EXPECT_EQ(result.Stdout.find("nicht gefunden"), std::string::npos) << result.Stdout;
    }
    EXPECT_FALSE(fs::exists(work / "main.HEX"));
    fs::remove_all(work);
}

// The outputs of an earlier, longer run are replaced whole: each file ends with this run's
// last line, also the listing of a run that fails in pass 2. Earlier files of megabytes are
// emptied while the run goes on.
TEST(TelmurRerun, LeavesNothingOfLongerEarlierOutputs) {
    fs::path work = test_support::FreshDirectory("telmur_rerun");
    fs::path fresh = test_support::FreshDirectory("telmur_rerun_fresh");
    std::string longer;
    for (int i = 0; i < 2000; ++i)
        longer += "L" + std::to_string(i) + ":  MOVLW " + std::to_string(i % 256) + "\r\n";
    const std::string megabytes(5 << 20, 'x');
    for (bool assembled : {true, false}) {
        for (const char* shorter : {"  NOP\r\n", "  NOP\r\n  GOTO NOWHERE\r\n"}) {
            if (assembled) {
                test_support::WriteFileBytes(work / "prog.PIC", longer);
                ASSERT_EQ(RunProgram(TELMUR_PATH, {"prog"}, work).Status, 0);
            } else {
                test_support::WriteFileBytes(work / "prog.HEX", megabytes);
                test_support::WriteFileBytes(work / "prog.PRN", megabytes);
            }
            test_support::WriteFileBytes(work / "prog.PIC", shorter);
            test_support::WriteFileBytes(fresh / "prog.PIC", shorter);
            auto again = RunProgram(TELMUR_PATH, {"prog"}, work);
            auto first = RunProgram(TELMUR_PATH, {"prog"}, fresh);
            EXPECT_EQ(again.Status, first.Status);
            EXPECT_EQ(again.Stdout, first.Stdout);
            for (const char* output : {"prog.HEX", "prog.PRN"})
                EXPECT_EQ(ReadFileBytes(work / output), ReadFileBytes(fresh / output))
                    << output << (assembled ? " after a longer run" : " after megabytes");
            fs::remove(fresh / "prog.HEX");
            fs::remove(fresh / "prog.PRN");
        }
    }
    fs::remove_all(work);
    fs::remove_all(fresh);
}

// An earlier listing that cannot be emptied (a program of megabytes that runs: "text file
// busy") ends the run with its error before anything is written, whether it is emptied while
// the run goes on (several processors) or at once (one).
TEST(TelmurRerun, AListingThatCannotBeEmptiedEndsTheRunBeforeAnyOutput) {
    fs::path work = test_support::FreshDirectory("telmur_busy");
    std::string program = ReadFileBytes("/bin/sleep");
    program.resize(std::max<std::size_t>(program.size(), 5 << 20), '\0');
    test_support::WriteFileBytes(work / "prog.PRN", program);
    fs::permissions(work / "prog.PRN", fs::perms::owner_all);
    std::string source;
    for (int i = 0; i < 3000; ++i)
        source += "L" + std::to_string(i) + ":  MOVLW " + std::to_string(i % 256) + "\r\n";
    test_support::WriteFileBytes(work / "prog.PIC", source);
    pid_t running = fork();
    if (running == 0) {
        const std::string listing = (work / "prog.PRN").string();
        execl(listing.c_str(), listing.c_str(), "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(running, 0);
    // Until the child runs the listing as its program.
    const fs::path exe = "/proc/" + std::to_string(running) + "/exe";
    for (int i = 0; i < 200 && fs::read_symlink(exe).filename() != "prog.PRN"; ++i)
        usleep(10'000);
    std::vector<test_support::ProgramResult> results = {RunProgram(TELMUR_PATH, {"prog"}, work)};
    std::vector<std::string> hexFiles = {ReadFileBytes(work / "prog.HEX")};
    if (fs::exists("/usr/bin/taskset")) {
        results.push_back(RunProgram("/usr/bin/taskset", {"-c", "0", TELMUR_PATH, "prog"}, work));
        hexFiles.push_back(ReadFileBytes(work / "prog.HEX"));
    }
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].Status, 26) << i;
        EXPECT_EQ(results[i].Stderr, "Runtime error 26: prog.PRN: Text file busy\r\n") << i;
        EXPECT_TRUE(results[i].Stdout.ends_with("pass 2\r\n")) << results[i].Stdout;
        EXPECT_EQ(hexFiles[i], "") << i;
    }
    EXPECT_EQ(ReadFileBytes(work / "prog.PRN"), program);
    fs::remove_all(work);
}

// Exactly "--help" and "--version" are options; any other first parameter is a file name.
TEST(TelmurOptions, HelpAndVersionAndOtherDashedNames) {
    struct Case {
        const char* Arg;
        int Status;
        std::string FirstLine;
        std::string AlsoPrinted;
    } cases[] = {
        {"--help", 0, "PIC-16C71 Assembler V1.02", "\r\nusage:  telmur [Quelldatei]\r\n"},
        {"--version", 0, "telmur " + std::string(common::ToolSetVersion),
         "\r\nPIC-16C71 Assembler V1.02\r\n"},
        {"--helpx", 1, "", "\r\nDatei --helpx.PIC nicht gefunden\r\n"},
    };
    fs::path work = test_support::FreshDirectory("telmur_options");
    for (const Case& c : cases) {
        auto result = RunProgram(TELMUR_PATH, {c.Arg}, work);
        EXPECT_EQ(result.Status, c.Status) << c.Arg;
        EXPECT_EQ(result.Stdout.substr(0, result.Stdout.find("\r\n")), c.FirstLine) << c.Arg;
        EXPECT_NE(result.Stdout.find(c.AlsoPrinted), std::string::npos) << result.Stdout;
        EXPECT_EQ(result.Stderr, "");
    }
    EXPECT_TRUE(fs::is_empty(work));
    fs::remove_all(work);
}

// A name is the system's bytes (UTF-8 here): printed as they are, and the outputs beside the
// source keep them, in every message that names a file.
TEST(TelmurUmlautNames, AreShownAndWrittenAsTheirBytes) {
    fs::path work = test_support::FreshDirectory("telmur_umlauts");
    test_support::WriteFileBytes(work / "Zähler.pic", "START:  GOTO START\r\n");
    auto result = RunProgram(TELMUR_PATH, {"Zähler.pic"}, work);
    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Stdout.find("\r\nZähler.pic --> Zähler.HEX  +  Zähler.PRN\r\n"),
              std::string::npos)
        << result.Stdout;
    EXPECT_EQ(ReadFileBytes(work / "Zähler.HEX"), ":020000000028D6\r\n:00000001FF\r\n");
    EXPECT_TRUE(fs::exists(work / "Zähler.PRN"));

    result = RunProgram(TELMUR_PATH, {"Übung"}, work);
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Stdout.find("\r\nDatei Übung.PIC nicht gefunden\r\n"), std::string::npos)
        << result.Stdout;

    test_support::WriteFileBytes(work / "Maß.pic", "  NOP\r\n");
    fs::create_directory(work / "Maß.HEX");
    result = RunProgram(TELMUR_PATH, {"Maß.pic"}, work);
    EXPECT_EQ(result.Status, 21);
    EXPECT_EQ(result.Stderr, "Runtime error 21: Maß.HEX: Is a directory\r\n");

    // An include file's name comes from the source's bytes, a UTF-8 source here.
    test_support::WriteFileBytes(work / "Obst.pic", "        INCLUDE Äpfel.inc\r\n");
    result = RunProgram(TELMUR_PATH, {"Obst.pic"}, work);
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Stdout.find("\r\nkann Datei \"Äpfel.inc\" nicht finden\r\n"),
              std::string::npos)
        << result.Stdout;
    fs::remove_all(work);
}

} // namespace

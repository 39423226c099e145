// The IDE's assembler host on sources in a temporary directory.
#include "asmcore/assembler.h"
#include "ide/assemble/ide_assembler_host.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using ide::AssembleSource;
using ide::FileFailureKind;
using ide::RunResult;

const fs::path TelmurFixtures = fs::path(PIC_SOURCE_DIR) / "tests/cliasm/fixtures";

using test_support::WriteFileBytes;

// A file's bytes; empty when it is missing.
std::string ReadBytes(const fs::path& path) {
    return fs::exists(path) ? test_support::ReadFileBytes(path) : "";
}

// Runs each test in a fresh current directory (include names are relative to it).
class HostTest : public testing::Test {
protected:
    void SetUp() override {
        asmcore::InitCore();
        previous_ = fs::current_path();
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        work_ = test_support::FreshDirectory("ide_host_" + name);
        fs::current_path(work_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(work_);
    }
    void CopyTelmurSources(const char* folder) {
        fs::copy(TelmurFixtures / "src" / folder, work_, fs::copy_options::recursive);
    }
    static ide::ListingChooser Keep() {
        return [](std::string&) { return true; };
    }

    fs::path work_;

private:
    fs::path previous_;
};

struct ObjectCase {
    const char* Folder;   // telmur's sources
    const char* Name;     // as given to the host
    const char* Object;   // the file it writes
    const char* Expected; // telmur's HEX file of the same source
    RunResult Result;
};

class ObjectFileTest : public HostTest, public testing::WithParamInterface<ObjectCase> {};

// The object file is byte for byte telmur's: complete on success, without the end record
// after a pass-2 error. No listing is written.
TEST_P(ObjectFileTest, WritesTelmursHexFile) {
    const ObjectCase& c = GetParam();
    CopyTelmurSources(c.Folder);
    EXPECT_EQ(AssembleSource(c.Name, false, Keep()).Result, c.Result);
    EXPECT_EQ(ReadBytes(c.Object), ReadBytes(TelmurFixtures / "out" / c.Expected));
    EXPECT_FALSE(fs::exists(fs::path(c.Object).replace_extension(".PRN")));
}

INSTANTIATE_TEST_SUITE_P(
    TelmurFixtures, ObjectFileTest,
    testing::Values(
        ObjectCase{"ok", "ok", "ok.HEX", "ok/ok.HEX", RunResult::Success},
        ObjectCase{"include", "inc", "inc.HEX", "include/inc.HEX", RunResult::Success},
        ObjectCase{"deep", "deep7", "deep7.HEX", "deep7/deep7.HEX", RunResult::Success},
        ObjectCase{"pass2", "late.PIC", "late.HEX", "pass2/late.HEX", RunResult::SourceError},
        ObjectCase{"names", "dir/with.dot/name", "dir/with.dot/name.HEX",
                   "dir/dir/with.dot/name.HEX", RunResult::Success},
        ObjectCase{"lookup", "src/prog", "src/prog.HEX", "lookup/src/prog.HEX", RunResult::Success},
        ObjectCase{"lookup_cwd", "src/prog", "src/prog.HEX", "lookup_cwd/src/prog.HEX",
                   RunResult::Success}));

TEST_F(HostTest, Pass1ErrorWritesNoObjectFileAndLeavesThePosition) {
    WriteFileBytes("bad.PIC", "        NOP\r\n        NOP\r\n  BOGUS\r\n");
    auto outcome = AssembleSource("bad", false, Keep());
    EXPECT_EQ(outcome.Result, RunResult::SourceError);
    EXPECT_FALSE(fs::exists("bad.HEX"));
    EXPECT_EQ(asmcore::LineNumber, 3);
    EXPECT_FALSE(asmcore::ErrorText.empty());
}

TEST_F(HostTest, Pass1ErrorLeavesAnOldObjectFileUntouched) {
    WriteFileBytes("bad.PIC", "  BOGUS\r\n");
    WriteFileBytes("bad.HEX", "old");
    EXPECT_EQ(AssembleSource("bad", false, Keep()).Result, RunResult::SourceError);
    EXPECT_EQ(ReadBytes("bad.HEX"), "old");
}

TEST_F(HostTest, ListingHasTheIdeHeadingTrailerAndSymbolList) {
    CopyTelmurSources("ok");
    std::string offered;
    auto choose = [&](std::string& name) {
        offered = name;
        name = "chosen.lst";
        return true;
    };
    ASSERT_EQ(AssembleSource("ok", true, choose).Result, RunResult::Success);
    EXPECT_EQ(offered, "ok.PRN");
    EXPECT_FALSE(fs::exists("ok.HEX"));
    EXPECT_FALSE(fs::exists("ok.PRN"));

    // telmur's listing lines and symbol list, framed by the IDE's own heading and trailer.
    std::string telmur = ReadBytes(TelmurFixtures / "out/ok/ok.PRN");
    std::string telmurHeading = "\r\nPIC-16C71 Assembler V1.02\r\n";
    std::string telmurTrailer = "PIC-16C71 Assembler:  keine Fehler gefunden.\r\n";
    std::size_t body = telmurHeading.size();
    std::size_t trailer = telmur.find(telmurTrailer);
    ASSERT_EQ(telmur.compare(0, body, telmurHeading), 0);
    ASSERT_NE(trailer, std::string::npos);
    std::string expected = "\r\nPIC-16C71 Assembler\r\n" + telmur.substr(body, trailer - body) +
                           "\r\n" + telmurTrailer + "\r\n" +
                           telmur.substr(trailer + telmurTrailer.size());
    EXPECT_EQ(ReadBytes("chosen.lst"), expected);
}

TEST_F(HostTest, ListingAfterAPass1ErrorHoldsTheHeadingOnly) {
    WriteFileBytes("bad.PIC", "  BOGUS\r\n");
    EXPECT_EQ(AssembleSource("bad", true, Keep()).Result, RunResult::SourceError);
    EXPECT_EQ(ReadBytes("bad.PRN"), "\r\nPIC-16C71 Assembler\r\n");
}

TEST_F(HostTest, ListingAfterAPass2ErrorHasNoTrailer) {
    CopyTelmurSources("pass2");
    EXPECT_EQ(AssembleSource("late", true, Keep()).Result, RunResult::SourceError);
    // telmur's listing lines up to the error, nothing after them.
    std::string telmur = ReadBytes(TelmurFixtures / "out/pass2/late.PRN");
    std::size_t body = std::string("\r\nPIC-16C71 Assembler V1.02\r\n").size();
    std::size_t end = telmur.find("\r\n\r\n", body) + 2;
    EXPECT_EQ(ReadBytes("late.PRN"),
              "\r\nPIC-16C71 Assembler\r\n" + telmur.substr(body, end - body));
}

TEST_F(HostTest, CancelledListingWritesNothing) {
    CopyTelmurSources("ok");
    auto outcome = AssembleSource("ok", true, [](std::string&) { return false; });
    EXPECT_EQ(outcome.Result, RunResult::Cancelled);
    EXPECT_FALSE(fs::exists("ok.PRN"));
    EXPECT_FALSE(fs::exists("ok.HEX"));
}

TEST_F(HostTest, MissingSourceIsNamedWithTheDefaultExtension) {
    WriteFileBytes("PROG", "  NOP\r\n"); // the window's own file is not what is assembled
    auto outcome = AssembleSource("PROG", false, Keep());
    EXPECT_EQ(outcome.Result, RunResult::SourceNotFound);
    EXPECT_EQ(outcome.FileName, "PROG.PIC");
    EXPECT_FALSE(fs::exists("PROG.HEX"));
}

TEST_F(HostTest, ASourceWithItsOwnExtensionKeepsIt) {
    WriteFileBytes("PROG.ASM", "  NOP\r\n");
    EXPECT_EQ(AssembleSource("PROG.ASM", false, Keep()).Result, RunResult::Success);
    EXPECT_TRUE(fs::exists("PROG.HEX"));
}

struct IncludeErrorCase {
    const char* Source;
    const char* Message;
    int Line;
};

class IncludeErrorTest : public HostTest, public testing::WithParamInterface<IncludeErrorCase> {};

// The pass ends on the INCLUDE line with the message, and a later run starts clean.
TEST_P(IncludeErrorTest, EndsThePassOnTheIncludeLine) {
    const IncludeErrorCase& c = GetParam();
    CopyTelmurSources("deep");
    WriteFileBytes("main.PIC", c.Source);
    EXPECT_EQ(AssembleSource("main", false, Keep()).Result, RunResult::SourceError);
    EXPECT_EQ(asmcore::ErrorText, c.Message);
    EXPECT_EQ(asmcore::LineNumber, c.Line);
    EXPECT_FALSE(fs::exists("main.HEX"));
    EXPECT_EQ(AssembleSource("deep7", false, Keep()).Result, RunResult::Success);
}

INSTANTIATE_TEST_SUITE_P(
    Includes, IncludeErrorTest,
    testing::Values(IncludeErrorCase{"  NOP\r\n  INCLUDE DEFS.INC\r\n",
                                     "kann Datei \"DEFS.INC\" nicht finden", 2},
                    IncludeErrorCase{"  INCLUDE\r\n", "kann Datei \"\" nicht finden", 1}));

// A FIFO without a writer and an endless device are not read: the INCLUDE fails at once.
TEST_F(HostTest, IncludeOfAFifoOrADeviceIsASourceError) {
    ASSERT_EQ(mkfifo("pipe.inc", 0600), 0);
    for (std::string name : {"pipe.inc", "/dev/zero"}) {
        WriteFileBytes("main.PIC", "  NOP\r\n  INCLUDE " + name + "\r\n");
        EXPECT_EQ(AssembleSource("main", false, Keep()).Result, RunResult::SourceError);
        EXPECT_EQ(asmcore::ErrorText, "kann Datei \"" + name + "\" nicht finden");
        EXPECT_EQ(asmcore::LineNumber, 2);
    }
}

// The output would be the source (by name or through a link): nothing is written.
TEST_F(HostTest, AnOutputThatIsTheSourceIsRefused) {
    const std::string text = "START:  GOTO START\r\n";
    WriteFileBytes("prog.HEX", text);
    auto outcome = AssembleSource("prog.HEX", false, Keep());
    EXPECT_EQ(outcome.Result, RunResult::OutputIsSource);
    EXPECT_EQ(outcome.FileName, "prog.HEX");
    EXPECT_EQ(ReadBytes("prog.HEX"), text);

    WriteFileBytes("prog.PIC", text);
    fs::create_hard_link("prog.PIC", "alias.lst");
    outcome = AssembleSource("prog.PIC", true, [](std::string& name) {
        name = "alias.lst";
        return true;
    });
    EXPECT_EQ(outcome.Result, RunResult::OutputIsSource);
    EXPECT_EQ(outcome.FileName, "alias.lst");
    EXPECT_EQ(ReadBytes("prog.PIC"), text);
}

// An include file that the output would replace: found in pass 1, before anything is written.
TEST_F(HostTest, AnOutputThatIsAnIncludeFileIsRefused) {
    const std::string include = "COUNT EQU 12H\r\n";
    struct Case {
        bool Listing;
        const char* IncludeName;
    };
    for (Case c : {Case{false, "prog.HEX"}, Case{true, "regs.inc"}}) {
        WriteFileBytes(c.IncludeName, include);
        WriteFileBytes("prog.PIC", std::string("  INCLUDE ") + c.IncludeName + "\r\n  NOP\r\n");
        auto outcome = AssembleSource("prog.PIC", c.Listing, [&](std::string& name) {
            name = c.IncludeName;
            return true;
        });
        EXPECT_EQ(outcome.Result, RunResult::OutputIsSource) << c.IncludeName;
        EXPECT_EQ(outcome.FileName, c.IncludeName);
        EXPECT_EQ(ReadBytes(c.IncludeName), include);
    }
}

TEST_F(HostTest, AnEighthNestedIncludeIsRefused) {
    CopyTelmurSources("deep");
    EXPECT_EQ(AssembleSource("deep8", false, Keep()).Result, RunResult::SourceError);
    EXPECT_EQ(asmcore::ErrorText, "zu viele verschachtelte Include-Dateien");
    EXPECT_FALSE(fs::exists("deep8.HEX"));
}

// A read error ends the run as a file failure, never as a success or a source error.
TEST_F(HostTest, ReadErrorInAnIncludeIsAFileFailure) {
    fs::create_directory("dir.inc");
    WriteFileBytes("main.PIC", "  NOP\r\n  INCLUDE dir.inc\r\n  NOP\r\n");
    auto outcome = AssembleSource("main", false, Keep());
    EXPECT_EQ(outcome.Result, RunResult::FileFailure);
    EXPECT_EQ(outcome.Failure, FileFailureKind::Read);
    EXPECT_EQ(outcome.FileName, "dir.inc");
    EXPECT_FALSE(fs::exists("main.HEX"));
}

TEST_F(HostTest, ASourceThatIsADirectoryIsAReadFailure) {
    fs::create_directory("folder.PIC");
    auto outcome = AssembleSource("folder", false, Keep());
    EXPECT_EQ(outcome.Result, RunResult::FileFailure);
    EXPECT_EQ(outcome.Failure, FileFailureKind::Read);
    EXPECT_EQ(outcome.FileName, "folder.PIC");
}

TEST_F(HostTest, ObjectFileThatCannotBeCreatedIsAFileFailure) {
    CopyTelmurSources("ok");
    fs::create_directory("ok.HEX");
    auto outcome = AssembleSource("ok", false, Keep());
    EXPECT_EQ(outcome.Result, RunResult::FileFailure);
    EXPECT_EQ(outcome.Failure, FileFailureKind::Create);
    EXPECT_EQ(outcome.FileName, "ok.HEX");
}

TEST_F(HostTest, ListingThatCannotBeWrittenIsAFileFailure) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    CopyTelmurSources("ok");
    auto outcome = AssembleSource("ok", true, [](std::string& name) {
        name = "/dev/full";
        return true;
    });
    EXPECT_EQ(outcome.Result, RunResult::FileFailure);
    EXPECT_EQ(outcome.Failure, FileFailureKind::Write);
    EXPECT_EQ(outcome.FileName, "/dev/full");
}

TEST_F(HostTest, ObjectRunMapsEachLinesWordsToItsFileAndLine) {
    WriteFileBytes("defs.inc", "W1: EQU 1\r\n        MOVLW 5\r\n");
    WriteFileBytes("main.PIC", "        ORG 4\r\n        INCLUDE defs.inc\r\n"
                               "        NOP\r\n        DATA 1,2\r\n        END\r\n");
    auto outcome = AssembleSource("main", false, Keep());
    ASSERT_EQ(outcome.Result, RunResult::Success);
    ASSERT_EQ(outcome.Lines.size(), 3u);
    const ide::LineMapping expected[] = {
        {4, 1, "defs.inc", 2}, {5, 1, "main.PIC", 3}, {6, 2, "main.PIC", 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(outcome.Lines[i].Address, expected[i].Address) << i;
        EXPECT_EQ(outcome.Lines[i].WordCount, expected[i].WordCount) << i;
        EXPECT_EQ(outcome.Lines[i].FileName, expected[i].FileName) << i;
        EXPECT_EQ(outcome.Lines[i].Line, expected[i].Line) << i;
    }
}

} // namespace

// zorbin in tmux: files as they are on a Linux disk, UTF-8 texts and names.
#include "tests/ide/e2e/zorbin_tmux_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using test_support::Eventually;
using test_support::ReadFileBytes;
using test_support::RunProgram;
using test_support::WriteFileBytes;

class ZorbinFiles : public zorbin_e2e::ZorbinTmuxTest {
protected:
    ZorbinFiles() : ZorbinTmuxTest("zorbin_files") {}

    // Wide enough for a title with the long name of the test's directory.
    void Start() {
        ASSERT_TRUE(
            tmux_->Start({"env", "TERM=xterm-256color", "LC_ALL=C.UTF-8", ZORBIN_PATH}, 200));
        ASSERT_TRUE(WaitFor("F9 Assemble")) << Screen();
    }
    // telmur's object file of the source, assembled in a directory of its own.
    std::string TelmurHex(const std::string& source) {
        fs::path telmurDir = test_support::FreshDirectory("zorbin_files_telmur");
        WriteFileBytes(telmurDir / "t.pic", source);
        auto telmur = RunProgram(TELMUR_PATH, {"t.pic"}, telmurDir);
        EXPECT_EQ(telmur.Status, 0) << telmur.Stdout;
        std::string hex = ReadFileBytes(telmurDir / "t.HEX");
        fs::remove_all(telmurDir);
        return hex;
    }
};

TEST_F(ZorbinFiles, AUtf8SourceSurvivesEditSaveAndAssembleByteForByte) {
    const std::string source = "; Z\xC3\xA4hler f\xC3\xBCr \xC3\x9C"
                               "bungen\r\n"
                               "        MOVLW 55H    ; Wert \xC3\xA4ndern\r\n"
                               "        END\r\n";
    WriteFileBytes(dir_ / "count.pic", source);
    ASSERT_NO_FATAL_FAILURE(Start());
    Keys({"F3"});
    ASSERT_TRUE(WaitFor("Open file")) << Screen();
    Type("count.pic");
    Keys({"Enter"});
    ASSERT_TRUE(WaitFor("count.pic (UTF-8)")) << Screen();
    EXPECT_TRUE(WaitFor("; Zähler für Übungen")) << Screen();
    Type("x");
    Keys({"BSpace"});
    Keys({"F2"});
    Keys({"F9"});
    ASSERT_TRUE(WaitFor("Success !!")) << Screen();
    EXPECT_EQ(ReadFileBytes(dir_ / "count.pic"), source);
    EXPECT_EQ(ReadFileBytes(dir_ / "count.HEX"), TelmurHex(source));
}

// A FIFO would block the open for good; it is reported like a file that cannot be read.
TEST_F(ZorbinFiles, F3OfAFifoIsReportedAndTheUnsavedTextStays) {
    ASSERT_EQ(mkfifo((dir_ / "pipe.pic").c_str(), 0644), 0);
    ASSERT_NO_FATAL_FAILURE(Start());
    Keys({"M-f"});
    Keys({"n"});
    Type("unsaved words");
    ASSERT_TRUE(WaitFor("unsaved words")) << Screen();
    Keys({"F3"});
    ASSERT_TRUE(WaitFor("Open file")) << Screen();
    Type("pipe.pic");
    Keys({"Enter"});
    ASSERT_TRUE(WaitFor("Fehler beim Lesen von Datei")) << Screen();
    Keys({"Enter"});
    ASSERT_TRUE(WaitForGone("Fehler beim Lesen")) << Screen();
    Type(" more");
    EXPECT_TRUE(WaitFor("unsaved words more")) << Screen();
}

// The name is UTF-8 on disk, as every Linux tool writes it.
TEST_F(ZorbinFiles, UmlautNamesAreListedOpenedAndWrittenAsTheyAreOnDisk) {
    WriteFileBytes(dir_ / "Z\xC3\xA4hler.pic", "        NOP\r\n        END\r\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    Keys({"F3"});
    ASSERT_TRUE(WaitFor("Open file")) << Screen();
    EXPECT_TRUE(WaitFor("Zähler.pic")) << Screen();
    Keys({"Tab"});
    Keys({"Down"}); // past "../"
    Keys({"Enter"});
    ASSERT_TRUE(WaitForGone("Open file")) << Screen();
    EXPECT_TRUE(WaitFor("/Zähler.pic ═")) << Screen(); // the title
    Keys({"F9"});
    ASSERT_TRUE(WaitFor("Success !!")) << Screen();
    Keys({"Enter"});
    EXPECT_TRUE(Eventually([&] { return fs::exists(dir_ / "Z\xC3\xA4hler.HEX"); }));

    Keys({"F3"});
    ASSERT_TRUE(WaitFor("Open file")) << Screen();
    Type("Übung.pic");
    Keys({"Enter"});
    ASSERT_TRUE(WaitForGone("Open file")) << Screen();
    Type("; neu");
    Keys({"F2"});
    EXPECT_TRUE(Eventually([&] {
        return fs::exists(dir_ / "\xC3\x9C"
                                 "bung.pic");
    }));
    EXPECT_EQ(ReadFileBytes(dir_ / "\xC3\x9C"
                                   "bung.pic"),
              "; neu");
}

} // namespace

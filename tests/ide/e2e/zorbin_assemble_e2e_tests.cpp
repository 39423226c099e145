// zorbin in tmux: assembling, the listing, the programmer, the options, the DOS shell and
// the screen modes, driven by keys as a user types them.
#include "tests/ide/e2e/zorbin_tmux_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::Eventually;
using test_support::ReadFileBytes;
using test_support::RunProgram;
using test_support::WriteFileBytes;

const fs::path Examples = fs::path(PIC_SOURCE_DIR) / "examples";

void WriteScript(const fs::path& path, const std::string& body) {
    WriteFileBytes(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

class ZorbinInTmux : public zorbin_e2e::ZorbinTmuxTest {
protected:
    ZorbinInTmux() : ZorbinTmuxTest("zorbin_assemble") {}

    void SetUp() override {
        ZorbinTmuxTest::SetUp();
        if (IsSkipped()) return;
        for (const char* file : {"blink.pic", "adc.pic", "table.pic", "p16c71.inc"})
            fs::copy_file(Examples / file, dir_ / file);
    }

    // Starts zorbin in the work directory with these variables set (NAME=value) or, given
    // as NAME alone, removed.
    void Start(const std::vector<std::string>& environment = {}) {
        std::vector<std::string> removed, set = {"TERM=xterm-256color", "LC_ALL=C.UTF-8"};
        for (const std::string& variable : environment) {
            if (variable.find('=') == std::string::npos)
                removed.insert(removed.end(), {"-u", variable});
            else
                set.push_back(variable);
        }
        std::vector<std::string> command = {"env"};
        command.insert(command.end(), removed.begin(), removed.end());
        command.insert(command.end(), set.begin(), set.end());
        command.push_back(ZORBIN_PATH);
        ASSERT_TRUE(tmux_->Start(command));
        ASSERT_TRUE(WaitFor("F9 Assemble")) << Screen();
    }

    bool WaitForFile(const fs::path& path) {
        return Eventually([&] { return fs::exists(path); });
    }

    // F3, the name, Enter: an editor window on the file, titled with its full name.
    void Open(const std::string& name) {
        Keys({"F3"});
        ASSERT_TRUE(WaitFor("Open file")) << Screen();
        Type(name);
        Keys({"Enter"});
        ASSERT_TRUE(Eventually([&] {
            std::string screen = Screen();
            return screen.find("Open file") == std::string::npos &&
                   screen.find("[■]") != std::string::npos;
        })) << Screen();
    }
    // F9 and the "Success !!" box, closed again.
    void AssembleWithSuccess() {
        Keys({"F9"});
        ASSERT_TRUE(WaitFor("Success !!")) << Screen();
        Keys({"Enter"});
        ASSERT_TRUE(WaitForGone("Success !!"));
    }
};

TEST_F(ZorbinInTmux, F9WritesTheHexFileThatTelmurWrites) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("blink.pic"));
    ASSERT_NO_FATAL_FAILURE(AssembleWithSuccess());
    ASSERT_TRUE(WaitForFile(dir_ / "blink.HEX"));
    EXPECT_FALSE(fs::exists(dir_ / "blink.PRN"));

    fs::path telmurDir = test_support::FreshDirectory("zorbin_assemble_telmur");
    for (const char* file : {"blink.pic", "p16c71.inc"})
        fs::copy_file(Examples / file, telmurDir / file);
    auto telmur = RunProgram(TELMUR_PATH, {"blink.pic"}, telmurDir);
    ASSERT_EQ(telmur.Status, 0) << telmur.Stdout;
    EXPECT_EQ(ReadFileBytes(dir_ / "blink.HEX"), ReadFileBytes(telmurDir / "blink.HEX"));
    fs::remove_all(telmurDir);
}

TEST_F(ZorbinInTmux, ErrorInLine12MovesTheCursorThereAndShowsTheMessage) {
    std::string source;
    for (int i = 1; i < 12; ++i)
        source += "        NOP\r\n";
    source += "        MOVLW UNDEF\r\n        END\r\n";
    WriteFileBytes(dir_ / "err.pic", source);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("err.pic"));
    Keys({"F9"});
    ASSERT_TRUE(WaitFor("unbekannter Bezeichner")) << Screen();
    Keys({"Enter"});
    ASSERT_TRUE(WaitForGone("unbekannter Bezeichner"));
    // The indicator of the window shows line and column of the cursor, counted from 1.
    EXPECT_TRUE(WaitFor("12:")) << Screen();
    EXPECT_EQ(tmux_->Cursor().second, 1 + 1 + 11) << Screen();
    // The error lies in pass 2: the object file stops before its end record.
    EXPECT_EQ(ReadFileBytes(dir_ / "err.HEX").find(":00000001FF"), std::string::npos);
}

TEST_F(ZorbinInTmux, AnErrorBelowTheFirstScreenKeepsItsColumn) {
    std::string source;
    for (int i = 1; i < 22; ++i)
        source += "        NOP\r\n";
    source += "        MOVLV 5\r\n";
    WriteFileBytes(dir_ / "far.pic", source);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("far.pic"));
    Keys({"F9"});
    ASSERT_TRUE(WaitFor("OK")) << Screen();
    Keys({"Enter"});
    EXPECT_TRUE(WaitFor("22:15")) << Screen();
}

// A FIFO without a writer and an endless device: F9 ends with the INCLUDE's message at once.
TEST_F(ZorbinInTmux, F9OnAnIncludeOfAFifoOrADeviceShowsTheMessage) {
    ASSERT_EQ(mkfifo((dir_ / "pipe.inc").c_str(), 0600), 0);
    WriteFileBytes(dir_ / "fifo.pic", "        NOP\r\n        INCLUDE pipe.inc\r\n");
    WriteFileBytes(dir_ / "zero.pic", "        INCLUDE /dev/zero\r\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    for (auto [file, name] : {std::pair{"fifo.pic", "pipe.inc"}, {"zero.pic", "/dev/zero"}}) {
        ASSERT_NO_FATAL_FAILURE(Open(file));
        Keys({"F9"});
        std::string message = std::string("kann Datei \"") + name + "\"";
        ASSERT_TRUE(WaitFor(message)) << Screen();
        Keys({"Enter"});
        ASSERT_TRUE(WaitForGone(message)) << Screen();
    }
    EXPECT_FALSE(fs::exists(dir_ / "fifo.HEX"));
    EXPECT_FALSE(fs::exists(dir_ / "zero.HEX"));
}

TEST_F(ZorbinInTmux, F9RefusesAnObjectFileThatIsTheSource) {
    const std::string text = "START:  GOTO START\r\n";
    WriteFileBytes(dir_ / "prog.HEX", text);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("prog.HEX"));
    Keys({"F9"});
    ASSERT_TRUE(WaitFor("Ausgabedatei")) << Screen();
    // The box breaks the window's long name wherever it must: read its text without blanks.
    std::string boxText;
    for (const std::string& row : tmux_->Rows()) {
        std::size_t left = row.find("║"), right = row.rfind("║");
        if (left != std::string::npos && right > left)
            boxText +=
                row.substr(left + std::string("║").size(), right - left - std::string("║").size());
    }
    std::erase(boxText, ' ');
    EXPECT_NE(boxText.find("prog.HEXistdie"), std::string::npos) << Screen();
    EXPECT_EQ(Screen().find("Success !!"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir_ / "prog.HEX"), text);
}

TEST_F(ZorbinInTmux, AltPWritesTheListingUnderTheOfferedName) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("table.pic"));
    Keys({"M-p"});
    ASSERT_TRUE(WaitFor("Print assemble-list")) << Screen();
    EXPECT_TRUE(WaitFor("table.PRN")) << Screen();
    Keys({"Enter"});
    ASSERT_TRUE(WaitFor("Success !!")) << Screen();
    std::string listing = ReadFileBytes(dir_ / "table.PRN");
    EXPECT_EQ(listing.rfind("\r\nPIC-16C71 Assembler\r\n", 0), 0u);
    EXPECT_NE(listing.find("\r\nPIC-16C71 Assembler:  keine Fehler gefunden.\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(listing.find("Symbol-Liste"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "table.HEX"));
}

TEST_F(ZorbinInTmux, AltF8RunsTheProgrammerWithTheExpandedTemplate) {
    WriteScript(dir_ / "rec.sh", "printf '%s\\n' \"$@\" > args.txt\n");
    WriteFileBytes(dir_ / "ZORBIN.CFG", "[prommer]rec.sh\r\n[prommerparm]-f %f%e -x %p%f.HEX\r\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("adc.pic"));
    ASSERT_NO_FATAL_FAILURE(AssembleWithSuccess());
    Keys({"M-F8"});
    ASSERT_TRUE(WaitFor("Success !!")) << Screen();
    // The window holds the file's full name, so %p is its directory.
    EXPECT_EQ(ReadFileBytes(dir_ / "args.txt"),
              "-f\nadc.pic\n-x\n" + (dir_ / "adc.HEX").string() + "\n");
}

TEST_F(ZorbinInTmux, AFailingProgrammersOutputStaysUntilAKey) {
    WriteScript(dir_ / "burn.sh", "echo 'Brennfehler 42: kein Baustein'\nexit 1\n");
    WriteFileBytes(dir_ / "ZORBIN.CFG", "[prommer]burn.sh\r\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open("adc.pic"));
    ASSERT_NO_FATAL_FAILURE(AssembleWithSuccess());
    Keys({"M-F8"});
    ASSERT_TRUE(WaitFor("Taste drücken ...")) << Screen();
    EXPECT_NE(Screen().find("Brennfehler 42: kein Baustein"), std::string::npos) << Screen();
    Keys({"x"});
    ASSERT_TRUE(WaitFor("F9 Assemble")) << Screen(); // zorbin again, its error box up
    EXPECT_TRUE(WaitForGone("Brennfehler")) << Screen();
}

TEST_F(ZorbinInTmux, OptionsChangeTheExtensionOfTheNextOpenDialog) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Keys({"F10"});
    Keys({"a"});
    Keys({"o"});
    ASSERT_TRUE(WaitFor("Assembler & Programmer - Parameter")) << Screen();
    Keys({"M-x"});
    Type(".ASM");
    Keys({"Enter"});
    ASSERT_TRUE(WaitForGone("Assembler & Programmer"));
    EXPECT_NE(ReadFileBytes(dir_ / "ZORBIN.CFG").find("[asmextension].ASM\r\n"), std::string::npos);
    Keys({"F3"});
    EXPECT_TRUE(WaitFor("*.ASM")) << Screen();
}

TEST_F(ZorbinInTmux, DosShellComesBackWithAnUnsavedTextIntact) {
    WriteScript(dir_ / "shell.sh", "touch ran\nexit 0\n");
    ASSERT_NO_FATAL_FAILURE(Start({"COMSPEC", "SHELL=" + (dir_ / "shell.sh").string()}));
    Keys({"M-f"});
    Keys({"n"});
    Type("unsaved words");
    ASSERT_TRUE(WaitFor("unsaved words")) << Screen();
    Keys({"M-f"});
    Keys({"d"});
    ASSERT_TRUE(WaitForFile(dir_ / "ran"));
    EXPECT_TRUE(WaitFor("unsaved words")) << Screen();
    EXPECT_TRUE(WaitFor("F9 Assemble")) << Screen();
    Type(" more");
    EXPECT_TRUE(WaitFor("unsaved words more")) << Screen();
}

TEST_F(ZorbinInTmux, ScreenModeKeysLeaveAWorkingScreen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char* key : {"F7", "M-F7", "S-F7", "F7"}) {
        Keys({key});
        EXPECT_TRUE(WaitFor("F9 Assemble")) << key << "\n" << Screen();
        Keys({"F3"});
        EXPECT_TRUE(WaitFor("Open file")) << key << "\n" << Screen();
        Keys({"Escape"});
        EXPECT_TRUE(WaitForGone("Open file")) << key;
    }
}

} // namespace

// zorbin's shell and editor in tmux, started from a command interpreter: the first start,
// the key help, opening, editing and saving, the quit question, and the terminal afterwards.
#include "tests/ide/e2e/zorbin_tmux_fixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test_support::Eventually;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

class ShellInTmux : public zorbin_e2e::ZorbinTmuxTest {
protected:
    ShellInTmux() : ZorbinTmuxTest("zorbin_shell") {}

    // A command interpreter in the work directory runs zorbin and then reports its status.
    void Start() {
        ASSERT_TRUE(tmux_->Start({"env", "TERM=xterm-256color", "LC_ALL=C.UTF-8", "PS1=$ ", "sh"}));
        Type("'" ZORBIN_PATH "'; echo \"status $?\"");
        Keys({"Enter"});
        ASSERT_TRUE(WaitFor("F9 Assemble")) << Screen();
    }

    // F3, the name, Enter: a window titled with the file's full name (its end, as much as
    // the frame shows).
    void Open(const std::string& name) {
        Keys({"F3"});
        ASSERT_TRUE(WaitFor("Open file")) << Screen();
        ASSERT_TRUE(WaitFor(name)) << Screen(); // listed by the *.PIC pattern
        Type(name);
        Keys({"Enter"});
        std::string title = (dir_ / name).string();
        ASSERT_TRUE(
            WaitFor(title.substr(title.size() - std::min<std::size_t>(title.size(), 40)) + " ["))
            << Screen();
    }

    // Alt-X with nothing left to ask: the farewell, the status, and the interpreter again.
    void ExpectOrderlyEnd() {
        ASSERT_TRUE(WaitFor("status 0")) << Screen();
        std::string screen = Screen();
        EXPECT_NE(screen.find("Das war ZORBIN, die integrierte Entwicklungsumgebung für\n"
                              "den RISC-Controller PIC 16C71.  Dieses Programm gehört\n"
                              "zum Cross-Assembler TELMUR.\nstatus 0"),
                  std::string::npos)
            << screen;
        // The terminal echoes and edits lines again.
        Type("echo ok-$((40 + 2))");
        Keys({"Enter"});
        EXPECT_TRUE(WaitFor("$ echo ok-$((40 + 2))\nok-42\n")) << Screen();
    }
};

TEST_F(ShellInTmux, FirstStartCreatesTheSettingsAndShowsMenuAndStatusLine) {
    Start();
    auto rows = tmux_->Rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0].rfind("  ≡  File  Edit  Search  Assemble  Debug  Windows", 0), 0u) << rows[0];
    // The items fill the 80 columns, their gaps shrunk (tmux drops the last blank).
    EXPECT_EQ(rows[24],
              " F2 Save F3 Open AltF3 Close F5 Zoom F6 Next AltF8 Brenzo F9 Assemble  F10 Menu");
    EXPECT_EQ(ReadFileBytes(dir_ / "ZORBIN.CFG"),
              "[main]\r\n[prommer]BRENZO.EXE\r\n[prommerparm]%p%f.HEX\r\n[asmextension].PIC\r\n"
              "[videospezimod]79 4 4 VGA 132x60\r\n");
    Keys({"M-x"});
    ExpectOrderlyEnd();
}

TEST_F(ShellInTmux, F1ShowsTheEditorKeys) {
    Start();
    Keys({"F1"});
    ASSERT_TRUE(WaitFor("Editor-Kommandos")) << Screen();
    std::string screen = Screen();
    EXPECT_NE(screen.find("^O: autom.Einrück"), std::string::npos) << screen;
    EXPECT_NE(screen.find("            ^Del     : Löschen"), std::string::npos) << screen;
    Keys({"Enter"});
    ASSERT_TRUE(WaitForGone("Editor-Kommandos")) << Screen();
    Keys({"M-x"});
    ExpectOrderlyEnd();
}

TEST_F(ShellInTmux, F3OpensTypingChangesAndF2SavesWithABackup) {
    WriteFileBytes(dir_ / "PROG.PIC", "abc\r\n");
    Start();
    Open("PROG.PIC");
    Type("xy");
    ASSERT_TRUE(WaitFor("xyabc")) << Screen();
    Keys({"F2"});
    ASSERT_TRUE(Eventually([&] { return ReadFileBytes(dir_ / "PROG.PIC") == "xyabc\r\n"; }));
    EXPECT_EQ(ReadFileBytes(dir_ / "PROG.BAK"), "abc\r\n");
    Keys({"M-x"});
    ExpectOrderlyEnd();
}

TEST_F(ShellInTmux, AltXOnAModifiedTextAsksWhetherToSaveIt) {
    WriteFileBytes(dir_ / "a.PIC", "");
    Start();
    Open("a.PIC");
    Type("new");
    Keys({"M-x"});
    ASSERT_TRUE(WaitFor("wurde geändert.")) << Screen();
    EXPECT_NE(Screen().find("Speichern ?"), std::string::npos);
    Keys({"Escape"}); // Cancel keeps the program and the text
    ASSERT_TRUE(WaitForGone("Speichern ?")) << Screen();
    EXPECT_NE(Screen().find("new"), std::string::npos);
    Keys({"M-x"});
    ASSERT_TRUE(WaitFor("Speichern ?")) << Screen();
    Keys({"y"});
    ExpectOrderlyEnd();
    EXPECT_EQ(ReadFileBytes(dir_ / "a.PIC"), "new");
}

} // namespace

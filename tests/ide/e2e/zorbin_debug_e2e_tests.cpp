// The debugger in tmux, as a user drives it on blink.pic: steps, a breakpoint, runs, and the
// registers and RAM windows.
#include "tests/ide/e2e/zorbin_tmux_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using test_support::Eventually;

class DebuggerInTmux : public zorbin_e2e::ZorbinTmuxTest {
protected:
    DebuggerInTmux() : ZorbinTmuxTest("zorbin_debug") {}

    void SetUp() override {
        ZorbinTmuxTest::SetUp();
        if (IsSkipped()) return;
        for (const char* file : {"blink.pic", "p16c71.inc"})
            fs::copy_file(fs::path(PIC_SOURCE_DIR) / "examples" / file, dir_ / file);
        ASSERT_TRUE(tmux_->Start({"env", "TERM=xterm-256color", "LC_ALL=C.UTF-8", ZORBIN_PATH}));
        ASSERT_TRUE(WaitFor("F9 Assemble")) << Screen();
        Keys({"F3"});
        ASSERT_TRUE(WaitFor("Open file")) << Screen();
        Type("blink.pic");
        Keys({"Enter"});
        ASSERT_TRUE(WaitFor("START:  CLRF PORTB")) << Screen();
    }

    // The screen row holding the text, with its colours as escape sequences.
    std::string ColouredRow(const std::string& text) {
        std::string screen;
        tmux_->Run({"capture-pane", "-p", "-e"}, &screen);
        std::istringstream rows(screen);
        for (std::string row; std::getline(rows, row);)
            if (row.find(text) != std::string::npos) return row;
        return "";
    }
};

TEST_F(DebuggerInTmux, StepsBreaksAndRunsOnBlink) {
    Keys({"F8", "F8", "F8"});
    ASSERT_TRUE(WaitFor(" 12:1 ")) << Screen();
    // The fourth instruction is the next one: its line in the execution colour (green).
    EXPECT_TRUE(Eventually([&] {
        return ColouredRow("MOVWF TRISB").find("42m") != std::string::npos;
    })) << ColouredRow("MOVWF TRISB");
    Keys({"M-d"});
    ASSERT_TRUE(WaitFor("Registers")) << Screen();
    Keys({"g"});
    ASSERT_TRUE(WaitFor("W      FE     PC 0003")) << Screen();

    Keys({"F6"}); // back to the editor
    ASSERT_TRUE(WaitFor("═ 12:1 ═")) << Screen();
    Keys({"Down", "Down", "Down", "Down", "Down", "C-F8", "C-F9"});
    ASSERT_TRUE(WaitFor("Cycles 8 ")) << Screen(); // stopped at the breakpoint
    ASSERT_TRUE(WaitFor(" 17:1 ")) << Screen();
    Keys({"M-d", "a"});
    ASSERT_TRUE(WaitFor("0E  BLINKS           00")) << Screen();
    // Each run stops at the breakpoint again, 250,010 cycles later, with BLINKS one higher.
    const std::pair<const char*, const char*> stops[] = {
        {"250018", "01"}, {"500028", "02"}, {"750038", "03"}};
    for (const auto& [cycles, count] : stops) {
        Keys({"C-F9"});
        ASSERT_TRUE(WaitFor(std::string("Cycles ") + cycles + " ")) << Screen();
        EXPECT_TRUE(WaitFor(std::string("0E  BLINKS           ") + count)) << Screen();
    }
}

} // namespace

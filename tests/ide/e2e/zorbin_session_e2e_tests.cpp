// zorbin in tmux as a terminal session: ended by a signal, with its texts kept and the
// terminal given back.
#include "common/version.h"
#include "tests/ide/e2e/zorbin_tmux_fixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/types.h>

namespace {

namespace fs = std::filesystem;
using test_support::Eventually;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

class ZorbinSession : public zorbin_e2e::ZorbinTmuxTest {
protected:
    ZorbinSession() : ZorbinTmuxTest("zorbin_session") {}

    // zorbin run by a shell in the pane, which notes the terminal's modes before and after
    // it, its standard error and its exit status.
    void StartInShell(const std::string& arguments = "") {
        std::string zorbin = std::string("TERM=xterm-256color LC_ALL=C.UTF-8 ") + ZORBIN_PATH;
        if (!arguments.empty()) zorbin += " " + arguments;
        ASSERT_TRUE(
            tmux_->Start({"stty -g > before.txt; " + zorbin +
                          " 2> stderr.txt; echo $? > status.txt; stty -g > after.txt; sleep 600"}));
        ASSERT_TRUE(WaitFor("F9 Assemble")) << Screen();
    }

    // zorbin's process: the child of the pane's shell.
    pid_t ZorbinPid() {
        std::string panePid;
        if (!tmux_->Run({"list-panes", "-F", "#{pane_pid}"}, &panePid)) return 0;
        std::string shell = std::to_string(std::stol(panePid));
        std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
        pid_t pid = 0;
        children >> pid;
        return pid;
    }

    void Open(const std::string& name) {
        Keys({"F3"});
        ASSERT_TRUE(WaitFor("Open file")) << Screen();
        Type(name);
        Keys({"Enter"});
        ASSERT_TRUE(WaitForGone("Open file")) << Screen();
    }

    std::string Status() { return ReadFileBytes(dir_ / "status.txt"); }
};

TEST_F(ZorbinSession, HangupKeepsEveryModifiedTextAndGivesTheTerminalBack) {
    WriteFileBytes(dir_ / "a.pic", "        NOP\r\n");
    WriteFileBytes(dir_ / "b.pic", "        END\r\n");
    WriteFileBytes(dir_ / "b.pic.save", "an older rescue\r\n");
    ASSERT_NO_FATAL_FAILURE(StartInShell());
    ASSERT_NO_FATAL_FAILURE(Open("a.pic"));
    Type("A");
    ASSERT_NO_FATAL_FAILURE(Open("b.pic"));
    Type("B");
    ASSERT_TRUE(WaitFor("B  "));
    pid_t zorbin = ZorbinPid();
    ASSERT_GT(zorbin, 0);
    ASSERT_EQ(kill(zorbin, SIGHUP), 0);
    ASSERT_TRUE(Eventually([&] {
        return fs::exists(dir_ / "after.txt") && fs::file_size(dir_ / "after.txt") > 0;
    })) << Screen();

    EXPECT_EQ(Status(), "129\n");
    EXPECT_EQ(ReadFileBytes(dir_ / "a.pic.save"), "A        NOP\r\n");
    EXPECT_EQ(ReadFileBytes(dir_ / "b.pic.save.1"), "B        END\r\n");
    EXPECT_EQ(ReadFileBytes(dir_ / "b.pic.save"), "an older rescue\r\n");
    EXPECT_EQ(ReadFileBytes(dir_ / "a.pic"), "        NOP\r\n"); // the files stay as they were
    EXPECT_EQ(ReadFileBytes(dir_ / "after.txt"), ReadFileBytes(dir_ / "before.txt"));
    std::string a = (dir_ / "a.pic").string(), b = (dir_ / "b.pic").string();
    EXPECT_EQ(ReadFileBytes(dir_ / "stderr.txt"), "zorbin: " + a + " gesichert als " + a +
                                                      ".save\r\n" + "zorbin: " + b +
                                                      " gesichert als " + b + ".save.1\r\n");
}

TEST_F(ZorbinSession, TermQuitAndIntEndItTheSameWayWithTheirOwnStatus) {
    for (int signal : {SIGTERM, SIGQUIT, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove(dir_ / "after.txt");
        fs::remove(dir_ / "u.pic.save");
        WriteFileBytes(dir_ / "u.pic", "");
        ASSERT_NO_FATAL_FAILURE(StartInShell("u.pic"));
        Type("X");
        ASSERT_TRUE(WaitFor("X  ")) << Screen();
        pid_t zorbin = ZorbinPid();
        ASSERT_GT(zorbin, 0);
        ASSERT_EQ(kill(zorbin, signal), 0);
        ASSERT_TRUE(Eventually([&] {
            return fs::exists(dir_ / "after.txt") && fs::file_size(dir_ / "after.txt") > 0;
        })) << Screen();
        EXPECT_EQ(Status(), std::to_string(128 + signal) + "\n");
        EXPECT_EQ(ReadFileBytes(dir_ / "u.pic.save"), "X");
        EXPECT_EQ(ReadFileBytes(dir_ / "after.txt"), ReadFileBytes(dir_ / "before.txt"));
        NewTmuxServer(std::to_string(signal));
    }
}

TEST_F(ZorbinSession, FilesOnTheCommandLineOpenInWindowsOfTheirOwnTheLastOneActive) {
    WriteFileBytes(dir_ / "a.pic", "ALPHA:  NOP\r\n");
    WriteFileBytes(dir_ / "b.pic", "BETA:   NOP\r\n");
    ASSERT_NO_FATAL_FAILURE(StartInShell("a.pic b.pic new.pic"));
    // The missing one is a new, empty window with its name, in front; the others behind it
    // in the order they were named.
    EXPECT_NE(Screen().find("/new.pic "), std::string::npos) << Screen();
    Keys({"F6"});
    ASSERT_TRUE(WaitFor("BETA:   NOP")) << Screen();
    EXPECT_NE(Screen().find("/b.pic "), std::string::npos) << Screen();
    Keys({"F6"});
    ASSERT_TRUE(WaitFor("ALPHA:  NOP")) << Screen();
    Keys({"M-x"});
    ASSERT_TRUE(Eventually([&] { return fs::exists(dir_ / "after.txt"); })) << Screen();
    EXPECT_FALSE(fs::exists(dir_ / "new.pic")); // nothing was typed: nothing to save
}

TEST_F(ZorbinSession, APasteFromTheTerminalIsInsertedAsPastedAndUndoneAsOneEdit) {
    ASSERT_NO_FATAL_FAILURE(StartInShell("pasted.pic"));
    const std::string lines = "    MOVLW 1\n    MOVWF 0CH\n    GOTO $\n";
    ASSERT_TRUE(tmux_->Run({"set-buffer", lines}));
    ASSERT_TRUE(tmux_->Run({"paste-buffer", "-p"}));
    ASSERT_TRUE(WaitFor("    GOTO $")) << Screen();
    Keys({"M-e"});
    ASSERT_TRUE(WaitFor("Undo")) << Screen();
    Keys({"u"});
    ASSERT_TRUE(WaitForGone("MOVLW 1")) << Screen();
    ASSERT_TRUE(tmux_->Run({"paste-buffer", "-p"}));
    ASSERT_TRUE(WaitFor("    GOTO $")) << Screen();
    Keys({"F2"});
    ASSERT_TRUE(Eventually([&] { return fs::exists(dir_ / "pasted.pic"); })) << Screen();
    EXPECT_EQ(ReadFileBytes(dir_ / "pasted.pic"), "    MOVLW 1\r\n    MOVWF 0CH\r\n    GOTO $\r\n");
    // Bracketed paste ends with the program.
    Keys({"M-x"});
    ASSERT_TRUE(Eventually([&] { return fs::exists(dir_ / "status.txt"); })) << Screen();
}

TEST_F(ZorbinSession, HelpAndVersionPrintAndEndWithoutTheTerminal) {
    const std::pair<const char*, std::string> cases[] = {
        {"--help", "Aufruf: zorbin [DATEI...]\r\n"},
        {"--version", "zorbin " + std::string(common::ToolSetVersion) + "\r\n"},
    };
    for (const auto& [option, firstLine] : cases) {
        auto result = test_support::RunProgram(ZORBIN_PATH, {option}, dir_);
        EXPECT_EQ(result.Status, 0) << option;
        EXPECT_EQ(result.Stdout.rfind(firstLine, 0), 0u) << result.Stdout;
        // An output that takes nothing is a failure, reported as telmur reports it.
        auto full = test_support::RunProgram(
            "/bin/sh", {"-c", std::string(ZORBIN_PATH) + " " + option + " >/dev/full"}, dir_);
        EXPECT_EQ(full.Status, 28) << option;
        EXPECT_EQ(full.Stderr, "Runtime error 28: standard output: No space left on device\r\n");
    }
}

} // namespace

// The calculator in zorbin, in tmux: Alt-C opens it and typed keys compute.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

std::string FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        fs::path candidate = fs::path(dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

// The screen columns of a captured line: each UTF-8 sequence is one column, shown here as
// itself when it is ASCII and as '?' otherwise.
std::string Columns(const std::string& line) {
    std::string columns;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) columns += c < 0x80 ? static_cast<char>(c) : '?';
    return columns;
}

// The calculator's display: desktop (5, 3) below the menu bar, display (3, 2) in the window.
constexpr int DisplayRow = 1 + 3 + 2;
constexpr int DisplayColumn = 5 + 3;
constexpr int DisplayWidth = 23;

class CalculatorInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(ZORBIN_PATH).empty()) GTEST_SKIP() << "zorbin is not built in this tree";
        tmux_ = FindInPath("tmux");
        if (tmux_.empty()) GTEST_SKIP() << "tmux is not installed";
        dir_ = test_support::FreshDirectory("calculator_e2e");
        socket_ = "zorbin_calc_" + std::to_string(getpid());
        ASSERT_TRUE(Tmux({"-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-c",
                          dir_.string(), "env LC_ALL=C.UTF-8 '" ZORBIN_PATH "'"}));
        ASSERT_TRUE(Eventually([&] { return Row(0).find("File") != std::string::npos; }))
            << "zorbin did not start:\n"
            << Screen();
    }
    void TearDown() override {
        if (!socket_.empty()) Tmux({"kill-server"});
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    bool Tmux(std::vector<std::string> arguments, std::string* out = nullptr) {
        arguments.insert(arguments.begin(), {"-L", socket_});
        auto result = test_support::RunProgram(tmux_, arguments, dir_);
        if (out) *out = result.Stdout;
        return result.Status == 0;
    }
    std::string Screen() {
        std::string text;
        Tmux({"capture-pane", "-p", "-t", "0"}, &text);
        return text;
    }
    std::string Row(int y) {
        std::istringstream lines(Screen());
        std::string line;
        for (int i = 0; i <= y && std::getline(lines, line); ++i) {
        }
        return Columns(line);
    }
    std::string Display() {
        std::string row = Row(DisplayRow);
        row.resize(DisplayColumn + DisplayWidth, ' ');
        return row.substr(DisplayColumn, DisplayWidth);
    }
    void Send(std::vector<std::string> keys) {
        keys.insert(keys.begin(), {"send-keys", "-t", "0"});
        ASSERT_TRUE(Tmux(keys));
    }
    // Waits until the display reads `expected`; gives up after a generous while.
    ::testing::AssertionResult DisplayShows(const std::string& expected) {
        if (Eventually([&] { return Display() == expected; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "display [" << Display() << "] instead of [" << expected << "]\n"
               << Screen();
    }
    template <typename Condition> static bool Eventually(Condition condition) {
        for (int i = 0; i < 1000; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    std::string tmux_;
    std::string socket_;
    fs::path dir_;
};

} // namespace

TEST_F(CalculatorInTmux, TypedSumThenHexEntryThenDecimal) {
    Send({"M-c"});
    ASSERT_TRUE(DisplayShows("                0  Dec "));
    EXPECT_NE(Row(4).find("Calculator"), std::string::npos) << Screen();

    Send({"-l", "5+3="});
    EXPECT_TRUE(DisplayShows("                8  Dec "));
    Send({"M-h"});
    EXPECT_TRUE(DisplayShows("                8  Hex "));
    Send({"-l", "FF"});
    EXPECT_TRUE(DisplayShows("               FF  Hex "));
    Send({"M-d"});
    EXPECT_TRUE(DisplayShows("              255  Dec "));
}

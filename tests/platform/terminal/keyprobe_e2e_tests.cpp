// keyprobe in tmux: every key the IDE and its editor use arrives with its BIOS code.
#include "platform/core/keys.h"
#include "tests/support/tmux_session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using test_support::Eventually;

bool TerminfoKnows(const std::string& term) {
    const char* home = std::getenv("HOME");
    const char* own = std::getenv("TERMINFO");
    for (const fs::path& dir :
         {fs::path(own ? own : ""), fs::path(home ? home : "") / ".terminfo",
          fs::path("/etc/terminfo"), fs::path("/lib/terminfo"), fs::path("/usr/share/terminfo")})
        if (!dir.empty() && fs::exists(dir / term.substr(0, 1) / term)) return true;
    return false;
}

std::string KeyLine(platform::KeyCode code, std::uint8_t shift) {
    char text[32];
    std::snprintf(text, sizeof text, "key %04X shift %02X", code, shift);
    return text;
}

struct Typed {
    std::vector<std::string> keys; // send-keys arguments
    std::string expected;
};

std::vector<Typed> KeysToType() {
    using namespace platform;
    std::vector<Typed> typed = {
        {{"F1"}, KeyLine(kbF1, 0)},
        {{"F2"}, KeyLine(kbF2, 0)},
        {{"F3"}, KeyLine(kbF3, 0)},
        {{"F4"}, KeyLine(kbF4, 0)},
        {{"F5"}, KeyLine(kbF5, 0)},
        {{"F6"}, KeyLine(kbF6, 0)},
        {{"F7"}, KeyLine(kbF7, 0)},
        {{"F8"}, KeyLine(kbF8, 0)},
        {{"F9"}, KeyLine(0x4300, 0)},
        {{"F10"}, KeyLine(0x4400, 0)},
        {{"S-F6"}, KeyLine(0x5900, kbLeftShift)},
        {{"S-F7"}, KeyLine(0x5A00, kbLeftShift)},
        {{"C-F5"}, KeyLine(0x6200, kbCtrlShift)},
        {{"M-F3"}, KeyLine(0x6A00, kbAltShift)},
        {{"M-F7"}, KeyLine(0x6E00, kbAltShift)},
        {{"M-F8"}, KeyLine(0x6F00, kbAltShift)},
        {{"S-DC"}, KeyLine(0x0700, kbLeftShift)},
        {{"C-IC"}, KeyLine(0x0400, kbCtrlShift)},
        {{"S-IC"}, KeyLine(0x0500, kbLeftShift)},
        {{"C-DC"}, KeyLine(0x0600, kbCtrlShift)},
        {{"Up"}, KeyLine(kbUp, 0)},
        {{"Down"}, KeyLine(kbDown, 0)},
        {{"Left"}, KeyLine(kbLeft, 0)},
        {{"Right"}, KeyLine(kbRight, 0)},
        {{"S-Up"}, KeyLine(kbUp, kbLeftShift)},
        {{"S-Down"}, KeyLine(kbDown, kbLeftShift)},
        {{"S-Left"}, KeyLine(kbLeft, kbLeftShift)},
        {{"S-Right"}, KeyLine(kbRight, kbLeftShift)},
        {{"S-Home"}, KeyLine(kbHome, kbLeftShift)},
        {{"S-End"}, KeyLine(kbEnd, kbLeftShift)},
        {{"C-Left"}, KeyLine(kbCtrlLeft, kbCtrlShift)},
        {{"C-Right"}, KeyLine(kbCtrlRight, kbCtrlShift)},
        {{"C-S-Left"}, KeyLine(kbCtrlLeft, kbCtrlShift | kbLeftShift)},
        {{"Home"}, KeyLine(kbHome, 0)},
        {{"End"}, KeyLine(kbEnd, 0)},
        {{"PPage"}, KeyLine(kbPgUp, 0)},
        {{"NPage"}, KeyLine(kbPgDn, 0)},
        {{"C-PPage"}, KeyLine(kbCtrlPgUp, kbCtrlShift)},
        {{"C-NPage"}, KeyLine(kbCtrlPgDn, kbCtrlShift)},
        {{"IC"}, KeyLine(kbIns, 0)},
        {{"DC"}, KeyLine(kbDel, 0)},
        {{"Enter"}, KeyLine(kbEnter, 0)},
        {{"Tab"}, KeyLine(kbTab, 0)},
        {{"BTab"}, KeyLine(kbShiftTab, kbLeftShift)},
        {{"BSpace"}, KeyLine(kbBack, 0)},
        {{"Escape"}, KeyLine(kbEsc, 0)},
        {{"C-h"}, KeyLine(kbBack, 0)},
        {{"C-m"}, KeyLine(kbEnter, 0)},
        {{"C-i"}, KeyLine(kbTab, 0)},
        {{"a"}, KeyLine(0x1E61, 0)},
        {{"Z"}, KeyLine(0x2C5A, 0)},
        {{"5"}, KeyLine(0x0635, 0)},
        {{"Space"}, KeyLine(kbSpace, 0)},
        {{"-l", "ä"}, KeyLine(0x0084, 0)},
        {{"-l", "Ö"}, KeyLine(0x0099, 0)},
        {{"-l", "ß"}, KeyLine(0x00E1, 0)},
        {{"M-1"}, KeyLine(kbAlt1, kbAltShift)},
    };
    for (char c : std::string("xcpehdfsaw"))
        typed.push_back({{std::string("M-") + c}, KeyLine(AltKey(c), kbAltShift)});
    for (char c : std::string("abcdefgklnopqrstuvwxyz"))
        typed.push_back({{std::string("C-") + c}, KeyLine(CtrlLetterKey(c), kbCtrlShift)});
    return typed;
}

class KeyprobeInTmux : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string id = std::to_string(getpid()) + "_" + GetParam();
        dir_ = fs::temp_directory_path() / ("keyprobe_" + id);
        tmux_ = std::make_unique<test_support::TmuxSession>("keyprobe_" + id, dir_);
        if (!tmux_->Installed()) GTEST_SKIP() << "tmux is not installed";
        if (!TerminfoKnows(GetParam())) GTEST_SKIP() << "no terminfo entry " << GetParam();
        fs::create_directories(dir_);
        log_ = dir_ / "keys.log";
        std::string command = std::string("env TERM=") + GetParam() +
                              " LC_ALL=C.UTF-8 '" KEYPROBE "' '" + log_.string() + "'";
        ASSERT_TRUE(tmux_->Start({command}));
        ASSERT_TRUE(tmux_->WaitFor("keyprobe:")) << "keyprobe did not start";
    }
    void TearDown() override {
        tmux_.reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    std::vector<std::string> Log() {
        std::ifstream in(log_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Sends the keys and returns the lines they produced, waiting for `count` of them.
    std::vector<std::string> Type(const std::vector<std::string>& keys, std::size_t count = 1) {
        std::size_t before = Log().size();
        EXPECT_TRUE(tmux_->SendKeys(keys));
        Eventually([&] { return Log().size() >= before + count; });
        auto lines = Log();
        return {lines.begin() + static_cast<long>(std::min(before, lines.size())), lines.end()};
    }

    std::unique_ptr<test_support::TmuxSession> tmux_;
    fs::path dir_;
    fs::path log_;
};

TEST_P(KeyprobeInTmux, EveryKeyArrivesWithItsCode) {
    for (const auto& typed : KeysToType()) {
        auto lines = Type(typed.keys);
        std::string name = typed.keys.back();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0], typed.expected) << name;
    }
}

TEST_P(KeyprobeInTmux, MouseClicksDragsAndTheWheel) {
    // xterm's SGR reports, as a terminal sends them for the reporting keyprobe asks for.
    struct Case {
        const char* report;
        const char* expected;
    };
    const Case cases[] = {
        {"\x1b[<0;10;5M", "mouse down 9 4 buttons 01"},
        {"\x1b[<32;12;5M", "mouse move 11 4 buttons 01"},
        {"\x1b[<0;12;5m", "mouse up 11 4 buttons 01"},
        {"\x1b[<2;1;1M", "mouse down 0 0 buttons 02"},
        {"\x1b[<2;1;1m", "mouse up 0 0 buttons 02"},
        {"\x1b[<64;3;4M", "mouse wheel 2 3 buttons 00 up"},
        {"\x1b[<65;3;4M", "mouse wheel 2 3 buttons 00 down"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> keys = {"-H"};
        for (const char* p = c.report; *p; ++p) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*p));
            keys.push_back(hex);
        }
        // While a button is held, "auto" lines repeat in between; the report makes one other.
        std::size_t before = Log().size();
        ASSERT_TRUE(tmux_->SendKeys(keys));
        std::vector<std::string> made;
        ASSERT_TRUE(Eventually([&] {
            auto lines = Log();
            made.clear();
            for (std::size_t i = before; i < lines.size(); ++i)
                if (lines[i].rfind("mouse auto", 0) != 0) made.push_back(lines[i]);
            return !made.empty();
        })) << c.expected;
        EXPECT_EQ(made, std::vector<std::string>{c.expected});
    }
}

TEST_P(KeyprobeInTmux, TerminalComesBackAfterAChildProgram) {
    auto lines = Type({"F12"}, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], KeyLine(platform::kbF12, 0));
    EXPECT_EQ(lines[1], "child 0000");
    // Keypad and raw modes are back: function keys, Alt and Ctrl keys decode as before.
    EXPECT_EQ(Type({"S-F6"}),
              std::vector<std::string>{KeyLine(platform::kbShiftF6, platform::kbLeftShift)});
    EXPECT_EQ(Type({"M-x"}),
              std::vector<std::string>{KeyLine(platform::kbAltX, platform::kbAltShift)});
    EXPECT_EQ(Type({"C-s"}), std::vector<std::string>{
                                 KeyLine(platform::CtrlLetterKey('s'), platform::kbCtrlShift)});
    EXPECT_EQ(Type({"-H", "1b", "5b", "3c", "30", "3b", "32", "3b", "33", "4d"})[0],
              "mouse down 1 2 buttons 01");
    // The whole screen was drawn again.
    std::string screen = tmux_->Screen();
    EXPECT_EQ(screen.rfind("keyprobe: Ctrl-Q twice ends", 0), 0u) << screen;
    EXPECT_NE(screen.find("\nglyphs: ☺☻♥"), std::string::npos) << screen;
}

TEST_P(KeyprobeInTmux, ResizeAndCtrlQTwiceEnd) {
    EXPECT_EQ(Type({"-l", "x"}), std::vector<std::string>{KeyLine(0x2D78, 0)});
    std::size_t before = Log().size();
    ASSERT_TRUE(tmux_->Run({"resize-window", "-t", "0", "-x", "100", "-y", "30"}));
    ASSERT_TRUE(Eventually([&] { return Log().size() > before; }));
    EXPECT_EQ(Log()[before], "resize");
    EXPECT_TRUE(Eventually([&] {
        std::string screen = tmux_->Screen();
        return std::count(screen.begin(), screen.end(), '\n') == 30;
    }));

    Type({"C-q"});
    Type({"C-q"});
    EXPECT_TRUE(Eventually([&] { return !tmux_->Run({"has-session"}); })) << "keyprobe still runs";
}

// The terminal description inside tmux, and the plainer one tmux uses by default, which
// lacks the modified keys: those come from the xterm sequences keyprobe adds.
INSTANTIATE_TEST_SUITE_P(Terminals, KeyprobeInTmux,
                         ::testing::Values("tmux-256color", "screen", "xterm-256color"),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace

// The calculator in zorbin, in tmux: Alt-C opens it and typed keys compute.
#include "tests/ide/e2e/zorbin_tmux_fixture.h"

#include <string>

namespace {

using test_support::Eventually;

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

class CalculatorInTmux : public zorbin_e2e::ZorbinTmuxTest {
protected:
    CalculatorInTmux() : ZorbinTmuxTest("zorbin_calc") {}

    void SetUp() override {
        ZorbinTmuxTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(tmux_->Start({"env LC_ALL=C.UTF-8 '" ZORBIN_PATH "'"}));
        ASSERT_TRUE(Eventually([&] { return Row(0).find("File") != std::string::npos; }))
            << "zorbin did not start:\n"
            << Screen();
    }

    std::string Row(int y) {
        auto rows = tmux_->Rows();
        return y < static_cast<int>(rows.size()) ? Columns(rows[y]) : "";
    }
    std::string Display() {
        std::string row = Row(DisplayRow);
        row.resize(DisplayColumn + DisplayWidth, ' ');
        return row.substr(DisplayColumn, DisplayWidth);
    }
    // Waits until the display reads `expected`; gives up after a generous while.
    ::testing::AssertionResult DisplayShows(const std::string& expected) {
        if (Eventually([&] { return Display() == expected; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "display [" << Display() << "] instead of [" << expected << "]\n"
               << Screen();
    }
};

} // namespace

TEST_F(CalculatorInTmux, TypedSumThenHexEntryThenDecimal) {
    Keys({"M-c"});
    ASSERT_TRUE(DisplayShows("                0  Dec "));
    EXPECT_NE(Row(4).find("Calculator"), std::string::npos) << Screen();

    Type("5+3=");
    EXPECT_TRUE(DisplayShows("                8  Dec "));
    Keys({"M-h"});
    EXPECT_TRUE(DisplayShows("                8  Hex "));
    Type("FF");
    EXPECT_TRUE(DisplayShows("               FF  Hex "));
    Keys({"M-d"});
    EXPECT_TRUE(DisplayShows("              255  Dec "));
}

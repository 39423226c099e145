// The calculator window on the memory screen: its buttons, its display and its keys.
#include "common/cp437.h"
#include "ide/calc/calc_commands.h"
#include "ide/calc/calculator_dialog.h"
#include "platform/core/commands.h"
#include "platform/dialogs/button.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "platform/views/application.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace ide::calc;
using namespace platform;
using common::operator""_cp437;

namespace {

using platform_test::KeyLog;

class TestApplication : public Application {
public:
    TestApplication(ScreenBackend& screen, InputSource& input, std::vector<KeyCode>* log)
        : Application(screen, input), log_(log) {
        InitViews();
    }

protected:
    std::unique_ptr<View> InitStatusLine(const Rect&) override {
        return std::make_unique<KeyLog>(Rect(0, 0, 0, 0), log_); // logs the keys the windows left
    }

private:
    std::vector<KeyCode>* log_;
};

// A desktop over the whole screen, so window coordinates plus (5, 3) are screen coordinates.
struct CalculatorFixture : ::testing::Test {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    std::vector<KeyCode> passedOn;
    TestApplication app{screen, input, &passedOn};

    CalculatorDialog* Open() {
        return app.GetDesktop()->Insert(std::make_unique<CalculatorDialog>());
    }
    // Clicks a button given by its place in the window.
    void ClickButton(int left, int top) { input.AddClick({5 + left + 1, 3 + top}); }
    std::vector<CalculatorDialog*> OpenCalculators() const {
        std::vector<CalculatorDialog*> open;
        for (View* v : app.GetDesktop()->Children())
            if (auto* d = dynamic_cast<CalculatorDialog*>(v)) open.push_back(d);
        return open;
    }
    std::string DisplayRow() const { return screen.TextAt(5 + 3, 3 + 2, 23); }
};

struct ExpectedButton {
    Rect bounds;
    std::string title;
    std::uint16_t command;
};

// The window's buttons by rows of the layout, in insertion order.
std::vector<ExpectedButton> ExpectedButtons() {
    const std::vector<std::vector<std::string>> rows = {
        {"C~E~", "\x1B", "%", std::string("±"_cp437), "A"},
        {"7", "8", "9", "/", "B"},
        {"4", "5", "6", "*", "C"},
        {"1", "2", "3", "-", "D"},
        {"0", ".", "=", "+", "E"},
        {"F"}};
    std::vector<ExpectedButton> buttons;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
            int left = 2 + 5 * col;
            int top = 4 + 2 * row;
            bool clear = row == 0 && col == 0;
            buttons.push_back({Rect(left, top, left + 5, top + 2), rows[row][col],
                               static_cast<std::uint16_t>(clear ? cmCalcClear : cmCalcKey)});
        }
    }
    buttons.push_back({Rect(7, 14, 15, 16), "~D~ec", cmCalcDec});
    buttons.push_back({Rect(17, 14, 25, 16), "~H~ex", cmCalcHex});
    return buttons;
}

std::string WithoutTildes(std::string text) {
    std::erase(text, '~');
    return text;
}

} // namespace

TEST_F(CalculatorFixture, WindowButtonsAndDisplayAreLaidOutAsTheGrid) {
    CalculatorDialog* calc = Open();
    EXPECT_EQ(calc->Bounds(), Rect(5, 3, 34, 20));
    EXPECT_EQ(calc->Title(), "Calculator");
    EXPECT_EQ(calc->Display()->Bounds(), Rect(3, 2, 26, 3));
    EXPECT_EQ(calc->Current(), calc->Display());

    std::vector<Button*> buttons;
    for (View* v : calc->Children())
        if (auto* b = dynamic_cast<Button*>(v)) buttons.push_back(b);
    const auto expected = ExpectedButtons();
    ASSERT_EQ(buttons.size(), expected.size());
    app.Redraw();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(WithoutTildes(expected[i].title));
        const Button& b = *buttons[i];
        EXPECT_EQ(b.Bounds(), expected[i].bounds);
        EXPECT_EQ(b.Title(), expected[i].title);
        EXPECT_EQ(b.Command(), expected[i].command);
        EXPECT_EQ(b.Flags(), bfBroadcast | bfNoFocus);
        EXPECT_FALSE(b.options & ofSelectable);
        // The title stands on the face row, inside the button's columns.
        Rect r = expected[i].bounds;
        std::string face = screen.TextAt(5 + r.a.x, 3 + r.a.y, r.b.x - r.a.x);
        EXPECT_NE(face.find(WithoutTildes(expected[i].title)), std::string::npos) << face;
    }
    EXPECT_EQ(buttons.back(), calc->Children()[calc->Children().size() - 2]);
}

TEST_F(CalculatorFixture, ClicksOnButtonsPressTheirKeys) {
    CalculatorDialog* calc = Open();
    ClickButton(7, 6);   // 8
    ClickButton(17, 12); // +
    ClickButton(2, 14);  // F, nothing in decimal
    ClickButton(12, 10); // 3
    ClickButton(12, 12); // =
    ClickButton(17, 14); // Hex
    app.Run();
    EXPECT_EQ(calc->Display()->Calculator().NumberText, "B");
    EXPECT_TRUE(calc->Display()->Calculator().HexMode);

    ClickButton(22, 6); // B
    ClickButton(22, 4); // A
    ClickButton(7, 4);  // the arrow
    ClickButton(17, 4); // the sign
    app.Run();
    EXPECT_EQ(calc->Display()->Calculator().NumberText, "B");
    EXPECT_EQ(calc->Display()->Calculator().Sign, '-');

    ClickButton(2, 4); // CE
    app.Run();
    EXPECT_EQ(calc->Display()->Calculator().NumberText, "0");
    EXPECT_EQ(calc->Display()->Calculator().State, DisplayState::ResultShown);
    EXPECT_TRUE(calc->Display()->Calculator().HexMode);
}

TEST_F(CalculatorFixture, DisplayDrawsSignNumberAndBaseAtItsColumnsInTheInputLineColour) {
    Open();
    input.AddText("12.5_");
    app.Run();
    EXPECT_EQ(DisplayRow(), "            -12.5  Dec ");
    Attribute input19 = platform::ColorOf(WindowScheme::Gray, WindowColor::InputNormal);
    for (int x = 0; x < 23; ++x)
        EXPECT_EQ(screen.AttrAt(5 + 3 + x, 5), input19) << x;

    input.Add(Event::Key(kbEsc)); // backspace
    input.Add(Event::Key(kbAltH));
    app.Run();
    EXPECT_EQ(DisplayRow(), "               -C  Hex ");

    input.AddText("/0=");
    app.Run();
    EXPECT_EQ(DisplayRow(), "            Error  Hex ");
}

TEST_F(CalculatorFixture, KeysGoToTheCalculatorAndEscOrEnterNeverCloseIt) {
    CalculatorDialog* calc = Open();
    input.AddText("5+3");
    input.Add(Event::Key(kbEnter));
    input.Add(Event::Key(kbEsc));
    input.Add(Event::Key(kbAltH));
    input.AddText("ff");
    input.Add(Event::Key(kbAltD));
    input.Add(Event::Key(kbAltC));
    input.Add(Event::Key(kbF10));
    app.Run();
    ASSERT_EQ(OpenCalculators().size(), 1u);
    EXPECT_EQ(calc->Display()->Calculator().NumberText, "255");
    EXPECT_FALSE(calc->Display()->Calculator().HexMode);
    // Only keys without a character reach the application's own shortcuts.
    EXPECT_EQ(passedOn, (std::vector<KeyCode>{kbAltC, kbF10}));

    input.Add(Event::Key(kbAltE));
    app.Run();
    EXPECT_EQ(calc->Display()->Calculator().NumberText, "0");
    EXPECT_EQ(passedOn.size(), 2u);

    input.Add(Event::Command(cmClose));
    app.Run();
    EXPECT_TRUE(OpenCalculators().empty());
}

TEST_F(CalculatorFixture, TwoCalculatorsKeepTheirOwnState) {
    CalculatorDialog* first = Open();
    CalculatorDialog* second = Open();
    second->MoveTo(40, 3);
    input.Add(Event::Key(kbAltH));
    input.AddText("1a");
    ClickButton(12, 8); // 6 on the first one, which comes to the front
    input.AddText("*2=");
    app.Run();
    EXPECT_EQ(second->Display()->Calculator().NumberText, "1A");
    EXPECT_TRUE(second->Display()->Calculator().HexMode);
    EXPECT_EQ(first->Display()->Calculator().NumberText, "12");
    EXPECT_FALSE(first->Display()->Calculator().HexMode);
    EXPECT_EQ(app.GetDesktop()->Current(), first);

    input.Add(Event::Command(cmClose));
    app.Run();
    ASSERT_EQ(OpenCalculators(), (std::vector<CalculatorDialog*>{second}));
    EXPECT_EQ(second->Display()->Calculator().NumberText, "1A");
}

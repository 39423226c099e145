#include "platform/core/command_set.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

struct FindControls {
    InputLine* text = nullptr;
    Label* label = nullptr;
    CheckBoxes* options = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;
};

// The editor's find dialog: a text and two option bits.
std::unique_ptr<Dialog> FindDialog(FindControls* controls = nullptr) {
    auto dialog = std::make_unique<Dialog>(Rect(0, 0, 38, 12), "Find");
    dialog->options |= ofCentered;
    FindControls c;
    c.text = dialog->Insert(std::make_unique<InputLine>(Rect(3, 3, 32, 4), 80));
    c.label = dialog->Insert(std::make_unique<Label>(Rect(2, 2, 15, 3), "~T~ext to find", c.text));
    dialog->Insert(std::make_unique<History>(Rect(32, 3, 35, 4), c.text, 10));
    c.options = dialog->Insert(std::make_unique<CheckBoxes>(
        Rect(3, 5, 35, 7), std::vector<std::string>{"~C~ase sensitive", "~W~hole words only"}));
    c.ok = dialog->Insert(std::make_unique<Button>(Rect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
    c.cancel = dialog->Insert(std::make_unique<Button>(Rect(26, 9, 36, 11), "Cancel", cmCancel));
    if (controls) *controls = c;
    return dialog;
}

struct ExchangeCase {
    const char* name;
    std::vector<Event> script;
    std::uint16_t result;
    DataRecord after;
};

class DataExchange : public DialogTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(DataExchange, FillsEditsAndCopiesBackUnlessCancelled) {
    const ExchangeCase& c = GetParam();
    for (const Event& e : c.script)
        input.Add(e);
    DataRecord record{std::string("find"), std::uint16_t{0x0002}};
    EXPECT_EQ(app.ExecuteDialog(FindDialog(), &record), c.result);
    EXPECT_EQ(record, c.after);
    EXPECT_TRUE(app.barKeys.empty()); // the modal dialog kept every key
}

const Event Enter = Event::Key(kbEnter);
const Event Esc = Event::Key(kbEsc);
const Event Tab = Event::Key(kbTab);
const DataRecord Unchanged{std::string("find"), std::uint16_t{0x0002}};

INSTANTIATE_TEST_SUITE_P(
    FindDialog, DataExchange,
    ::testing::Values(
        // The text is selected when the dialog opens: typing replaces it.
        ExchangeCase{"TypedTextAndAltLetterThenEnter",
                     {Typed('x'), Event::Key(kbAltC), Enter},
                     cmOK,
                     {std::string("x"), std::uint16_t{0x0003}}},
        ExchangeCase{"EditsThrownAwayOnEsc",
                     {Event::Key(kbEnd), Typed('e'), Event::Key(kbAltW), Esc},
                     cmCancel,
                     Unchanged},
        ExchangeCase{"SpaceOnFocusedBoxThenEnterOnOK",
                     {Tab, Event::Key(kbSpace), Tab, Enter},
                     cmOK,
                     {std::string("find"), std::uint16_t{0x0003}}},
        // A focused button takes the default role from OK.
        ExchangeCase{"EnterOnFocusedCancel", {Tab, Tab, Tab, Enter}, cmCancel, Unchanged},
        ExchangeCase{"ShiftTabWrapsToCancel", {Event::Key(kbShiftTab), Enter}, cmCancel, Unchanged},
        // A letter alone is a shortcut only where the focused control does not take text.
        ExchangeCase{"LetterAloneFromCheckBoxes", {Tab, Typed('k')}, cmOK, Unchanged},
        ExchangeCase{"LetterAloneIntoInputLine",
                     {Typed('k'), Enter},
                     cmOK,
                     {std::string("k"), std::uint16_t{0x0002}}},
        ExchangeCase{"AltLetterPressesButtonFromInputLine", {Event::Key(kbAltK)}, cmOK, Unchanged}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DialogTest, MouseClickOnButtonEndsDialog) {
    auto dialog = FindDialog();
    Dialog* raw = dialog.get();
    Check([&] {
        Point ok = raw->Children()[5]->MakeGlobal({2, 0});
        input.AddClick(ok);
    });
    EXPECT_EQ(app.ExecuteDialog(std::move(dialog), nullptr), cmOK);
}

TEST_F(DialogTest, LabelFocusesItsControlByLetterAndClickAndLightsUp) {
    FindControls c;
    Dialog* dialog = app.GetDesktop()->Insert(FindDialog(&c));
    Point labelAt = c.label->MakeGlobal({1, 0});
    Attribute lit = ColorOf(WindowScheme::Gray, WindowColor::LabelHighlight);
    Attribute plain = ColorOf(WindowScheme::Gray, WindowColor::LabelNormal);

    Event tab = Event::Key(kbTab);
    app.HandleEvent(tab);
    EXPECT_EQ(dialog->Current(), c.options);
    app.Redraw();
    EXPECT_EQ(screen.AttrAt(labelAt.x + 1, labelAt.y), plain);

    Event alt = Event::Key(kbAltT);
    app.HandleEvent(alt);
    EXPECT_EQ(dialog->Current(), c.text);
    app.Redraw();
    EXPECT_EQ(screen.AttrAt(labelAt.x + 1, labelAt.y), lit);
    EXPECT_EQ(screen.TextAt(labelAt.x, labelAt.y, 12), "Text to find");

    app.HandleEvent(tab);
    Event click = Event::Mouse(evMouseDown, labelAt);
    app.HandleEvent(click);
    EXPECT_EQ(dialog->Current(), c.text);
}

// The calculator's display takes every key; its buttons broadcast and never take the focus.
class Display : public View {
public:
    explicit Display(const Rect& r) : View(r) { options |= ofSelectable; }
    std::vector<std::string> seen;
    void Draw(DrawContext& context) override { context.Fill(Extent(), ' ', 0x1F); }
    void HandleEvent(Event& event) override {
        View::HandleEvent(event);
        if (event.what == evKeyDown) {
            seen.push_back("key " + std::to_string(event.keyDown.keyCode));
            ClearEvent(event);
        } else if (event.what == evBroadcast && event.message.command >= 100) {
            auto* button = static_cast<Button*>(event.message.infoPtr);
            seen.push_back("button " + button->Title());
            ClearEvent(event);
        }
    }
};

TEST_F(DialogTest, ModelessWindowButtonsWinAltLettersAndKeepFocusOnDisplay) {
    auto* calc = app.GetDesktop()->Insert(std::make_unique<Dialog>(Rect(5, 3, 34, 20), "Calc"));
    calc->Insert(std::make_unique<Button>(Rect(2, 4, 7, 6), "C~E~", 103, bfBroadcast | bfNoFocus));
    auto* seven =
        calc->Insert(std::make_unique<Button>(Rect(2, 6, 7, 8), "7", 100, bfBroadcast | bfNoFocus));
    auto* display = calc->Insert(std::make_unique<Display>(Rect(3, 2, 26, 3)));
    ASSERT_EQ(calc->Current(), display);

    Event altE = Event::Key(kbAltE);
    app.HandleEvent(altE);
    Event e = Typed('e');
    app.HandleEvent(e);
    input.Add(Event::Mouse(evMouseUp, seven->MakeGlobal({1, 0}), 0));
    Event click = Event::Mouse(evMouseDown, seven->MakeGlobal({1, 0}));
    app.HandleEvent(click);

    EXPECT_EQ(display->seen,
              (std::vector<std::string>{
                  "button C~E~", "key " + std::to_string(Typed('e').keyDown.keyCode), "button 7"}));
    EXPECT_EQ(calc->Current(), display);
    EXPECT_TRUE(app.barKeys.empty());
}

TEST_F(DialogTest, UnusedAltLetterOfModelessDialogGoesOnToMenuBar) {
    auto* dialog = app.GetDesktop()->Insert(FindDialog());
    ASSERT_TRUE(dialog->GetState(sfFocused));
    Event altF = Event::Key(kbAltF);
    app.HandleEvent(altF);
    // Both the menu bar and the status line stand-ins saw it.
    EXPECT_EQ(app.barKeys, (std::vector<KeyCode>{kbAltF, kbAltF}));
}

TEST_F(DialogTest, IssuingButtonFollowsItsCommandsEnabledState) {
    DisableCommand(cmYes);
    auto* dialog = app.GetDesktop()->Insert(std::make_unique<Dialog>(Rect(0, 0, 30, 8), "D"));
    auto* yes = dialog->Insert(std::make_unique<Button>(Rect(2, 2, 12, 4), "~Y~es", cmYes));
    auto* broadcast =
        dialog->Insert(std::make_unique<Button>(Rect(14, 2, 24, 4), "~Y~", cmYes, bfBroadcast));
    EXPECT_TRUE(yes->GetState(sfDisabled));
    EXPECT_FALSE(broadcast->GetState(sfDisabled));
    EnableCommand(cmYes);
    Message(dialog, evBroadcast, cmCommandSetChanged, nullptr);
    EXPECT_FALSE(yes->GetState(sfDisabled));
}

} // namespace
} // namespace platform_test

#include "menu_fixture.h"
#include "platform/views/window.h"
#include "tests/support/screen_text.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using test_support::ScreenText;

// Columns of the titles: " ≡ " from 1, " File " from 4, " Edit " from 10.
constexpr int FileX = 5, EditX = 11;

Event Key(KeyCode key) {
    return Event::Key(key);
}

struct KeyCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::uint16_t> expected;
};

class MenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, DeliverTheChosenCommandOnce) {
    MenuFixture f;
    f.Steps(GetParam().steps);
    EXPECT_EQ(f.Run(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeys,
    ::testing::Values(
        KeyCase{"F10ArrowsEnter",
                {Key(kbF10), Key(kbRight), Key(kbEnter), Key(kbDown), Key(kbEnter)},
                {cmNew}},
        KeyCase{
            "MenuCommandOpensBar", {Event::Command(cmMenu), Typed('e'), Key(kbEnter)}, {cmUndo}},
        KeyCase{"AltLetterThenItemLetter", {Key(kbAltF), Typed('N')}, {cmNew}},
        KeyCase{"UmlautLetterEitherCase", {Key(kbAltSpace), Typed('\x81')}, {cmAbout}},
        KeyCase{"AltSpaceOpensSystemMenu", {Key(kbAltSpace), Key(kbEnter)}, {cmAbout}},
        KeyCase{
            "DownSkipsSeparatorAndDisabled", {Key(kbAltE), Key(kbDown), Key(kbEnter)}, {cmCopy}},
        KeyCase{"UpWrapsToLast", {Key(kbAltE), Key(kbUp), Key(kbEnter)}, {cmCopy}},
        KeyCase{"HomeAfterEnd", {Key(kbAltE), Key(kbEnd), Key(kbHome), Key(kbEnter)}, {cmUndo}},
        KeyCase{"RightMovesToNextBox", {Key(kbAltF), Key(kbRight), Key(kbEnter)}, {cmUndo}},
        KeyCase{"LeftWrapsToFirstBox", {Key(kbAltF), Key(kbLeft), Key(kbEnter)}, {cmAbout}},
        KeyCase{"AltLetterSwitchesBox", {Key(kbAltF), Key(kbAltE), Key(kbEnter)}, {cmUndo}},
        KeyCase{"EscClosesBoxKeepsTitle",
                {Key(kbAltF), Key(kbEsc), Key(kbRight), Key(kbEnter), Key(kbEnter)},
                {cmUndo}},
        KeyCase{"EscTwiceLeaves", {Key(kbAltF), Key(kbEsc), Key(kbEsc), Typed('n')}, {}},
        KeyCase{"DisabledLetterDoesNothing", {Key(kbAltE), Typed('t'), Key(kbEsc), Key(kbEsc)}, {}},
        KeyCase{"ItemKeyWhileOpen", {Key(kbAltF), Key(kbCtrlIns)}, {cmCopy}},
        KeyCase{"ItemKeyClosed", {Key(kbCtrlIns), Key(kbF3)}, {cmCopy, cmOpen}},
        KeyCase{
            "DisabledItemKeyNotDelivered",
            {Key(kbShiftDel), std::function<void()>([] { EnableCommand(cmCut); }), Key(kbShiftDel)},
            {cmCut}},
        KeyCase{"DisabledItemNotChosenByEnter",
                {Key(kbAltE), Key(kbEnd), std::function<void()>([] { DisableCommand(cmCopy); }),
                 Key(kbEnter), Key(kbEsc), Key(kbEsc)},
                {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MenuBox, DrawsFrameItemsKeyTextsAndSeparators) {
    MenuFixture f;
    f.Keys({kbAltF});
    f.Probe([&] {
        ASSERT_NE(f.app->Bar()->OpenBox(), nullptr);
        EXPECT_EQ(f.app->Bar()->CurrentTitle(), 1);
        // The box lies under its title, one column to the left of the letter.
        EXPECT_EQ(ScreenText(f.screen, Rect(4, 1, 23, 7)), "┌─────────────────┐\n"
                                                           "│ Open...      F3 │\n"
                                                           "│ New             │\n"
                                                           "├─────────────────┤\n"
                                                           "│ Exit      Alt-X │\n"
                                                           "└─────────────────┘");
        // The first item is selected; the others show their letter highlighted.
        EXPECT_EQ(f.screen.AttrAt(6, 2), ColorOf(AppColor::MenuSelectedShortcut));
        EXPECT_EQ(f.screen.AttrAt(7, 2), ColorOf(AppColor::MenuSelected));
        EXPECT_EQ(f.screen.AttrAt(6, 3), ColorOf(AppColor::MenuShortcut));
        EXPECT_EQ(f.screen.AttrAt(7, 3), ColorOf(AppColor::MenuNormal));
        // The bar shows the open title selected.
        EXPECT_EQ(f.screen.TextAt(1, 0, 15), " \xF0  File  Edit ");
        EXPECT_EQ(f.screen.AttrAt(FileX, 0), ColorOf(AppColor::MenuSelectedShortcut));
        EXPECT_EQ(f.screen.AttrAt(FileX + 1, 0), ColorOf(AppColor::MenuSelected));
        EXPECT_EQ(f.screen.AttrAt(EditX, 0), ColorOf(AppColor::MenuShortcut));
    });
    f.Keys({kbEsc, kbEsc});
    f.Probe([&] {
        EXPECT_EQ(f.app->Bar()->OpenBox(), nullptr);
        EXPECT_EQ(f.app->Bar()->CurrentTitle(), -1);
        EXPECT_EQ(f.screen.AttrAt(FileX + 1, 0), ColorOf(AppColor::MenuNormal));
    });
    EXPECT_TRUE(f.Run().empty());
}

TEST(MenuBox, GreysDisabledItemsAndRedrawsWhenTheCommandsChange) {
    MenuFixture f;
    f.Keys({kbAltE});
    f.Probe([&] {
        // "Cu~t~" is disabled: text and letter greyed.
        EXPECT_EQ(f.screen.AttrAt(12, 4), ColorOf(AppColor::MenuDisabled));
        EXPECT_EQ(f.screen.AttrAt(14, 4), ColorOf(AppColor::MenuDisabled));
        EXPECT_EQ(f.screen.AttrAt(13, 5), ColorOf(AppColor::MenuNormal));
        EnableCommand(cmCut);
        DisableCommand(cmCopy);
    });
    f.input.AddIdle();
    f.Probe([&] {
        EXPECT_EQ(f.screen.AttrAt(12, 4), ColorOf(AppColor::MenuNormal));
        EXPECT_EQ(f.screen.AttrAt(12, 5), ColorOf(AppColor::MenuDisabled));
    });
    f.Keys({kbEnd, kbEnter});
    EXPECT_EQ(f.Run(), std::vector<std::uint16_t>{cmCut});
}

struct MouseCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::uint16_t> expected;
};

Event Down(int x, int y) {
    return Event::Mouse(evMouseDown, {x, y});
}
Event Move(int x, int y) {
    return Event::Mouse(evMouseMove, {x, y});
}
Event Up(int x, int y) {
    return Event::Mouse(evMouseUp, {x, y}, 0);
}

class MenuMouse : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MenuMouse, SelectsOnRelease) {
    MenuFixture f;
    f.Steps(GetParam().steps);
    EXPECT_EQ(f.Run(), GetParam().expected);
}

// File's items are on rows 2 (Open), 3 (New), 5 (Exit); Edit's on 2 (Undo), 4 (Cut), 5 (Copy).
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuMouse,
    ::testing::Values(
        MouseCase{"DragFromTitleToItem", {Down(FileX, 0), Move(7, 3), Up(7, 3)}, {cmNew}},
        MouseCase{"DragAcrossTitlesSwitchesBox",
                  {Down(FileX, 0), Move(EditX, 0), Move(12, 2), Up(12, 2)},
                  {cmUndo}},
        MouseCase{"ReleaseOnTitleKeepsOpenThenClick",
                  {Down(EditX, 0), Up(EditX, 0), Down(12, 5), Up(12, 5)},
                  {cmCopy}},
        MouseCase{"ReleaseOnTitleThenKeys", {Down(EditX, 0), Up(EditX, 0), Key(kbEnter)}, {cmUndo}},
        MouseCase{"ReleaseOnDisabledItemKeepsOpen",
                  {Down(EditX, 0), Move(12, 4), Up(12, 4), Key(kbDown), Key(kbEnter)},
                  {cmUndo}},
        MouseCase{"ReleaseOnSeparatorKeepsOpen",
                  {Down(EditX, 0), Move(12, 3), Up(12, 3), Key(kbDown), Key(kbEnter)},
                  {cmUndo}},
        MouseCase{"ClickOutsideCloses",
                  {Down(EditX, 0), Up(EditX, 0), Down(40, 12), Up(40, 12), Key(kbEnter)},
                  {}},
        MouseCase{
            "ReleaseOutsideCloses", {Down(FileX, 0), Move(40, 12), Up(40, 12), Key(kbEnter)}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A focused view that uses Alt+E itself.
class AltEUser : public View {
public:
    explicit AltEUser(const Rect& bounds) : View(bounds) { options |= ofSelectable; }
    int altEs = 0;
    void Draw(DrawContext& context) override { context.Fill(Extent(), ' ', 0x07); }
    void HandleEvent(Event& event) override {
        View::HandleEvent(event);
        if (event.what == evKeyDown && event.keyDown.keyCode == kbAltE) {
            ++altEs;
            ClearEvent(event);
        }
    }
};

TEST(MenuBar, FocusedViewUsingAnAltKeyWinsOverTheTitle) {
    MenuFixture f;
    auto window = std::make_unique<Window>(Rect(5, 3, 40, 15), "W");
    auto* user = window->Insert(std::make_unique<AltEUser>(Rect(1, 1, 10, 2)));
    f.app->GetDesktop()->Insert(std::move(window));
    f.Keys({kbAltE});
    f.Probe([&] { EXPECT_EQ(f.app->Bar()->OpenBox(), nullptr); });
    f.Keys({kbAltF, kbEnter});
    EXPECT_EQ(f.Run(), std::vector<std::uint16_t>{cmOpen});
    EXPECT_EQ(user->altEs, 1);
}

// A modal window that ends on Esc.
class ModalWindow : public Window {
public:
    ModalWindow() : Window(Rect(10, 5, 50, 15), "Modal", WindowScheme::Gray) {}
    void HandleEvent(Event& event) override {
        Window::HandleEvent(event);
        if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
            EndModal(cmCancel);
            ClearEvent(event);
        }
    }
};

TEST(MenuBar, KeysStayInsideAModalDialog) {
    MenuFixture f;
    f.Keys({kbF3, kbAltF, kbF10, kbF1});
    f.Probe([&] { EXPECT_EQ(f.app->Bar()->OpenBox(), nullptr); });
    f.Keys({kbEsc});
    f.app->ExecuteDialog(std::make_unique<ModalWindow>(), nullptr);
    EXPECT_TRUE(f.app->received.empty());
    f.Keys({kbF3});
    EXPECT_EQ(f.Run(), std::vector<std::uint16_t>{cmOpen});
}

} // namespace
} // namespace platform::testing

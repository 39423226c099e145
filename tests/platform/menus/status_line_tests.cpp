#include "menu_fixture.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

constexpr int Bottom = 24;

TEST(StatusLine, ShowsOnlyItemsWithTextTheirKeysHighlighted) {
    MenuFixture f;
    DisableCommand(cmAssemble);
    f.Probe([&] {
        EXPECT_EQ(f.screen.RowText(Bottom).substr(0, 24), " F3 Open  F9 Assemble   ");
        EXPECT_EQ(f.screen.AttrAt(1, Bottom), ColorOf(AppColor::StatusShortcut));
        EXPECT_EQ(f.screen.AttrAt(2, Bottom), ColorOf(AppColor::StatusShortcut));
        EXPECT_EQ(f.screen.AttrAt(4, Bottom), ColorOf(AppColor::StatusNormal));
        // "~F9~ Assemble" is disabled: greyed, its key too.
        EXPECT_EQ(f.screen.AttrAt(10, Bottom), ColorOf(AppColor::StatusDisabled));
        EXPECT_EQ(f.screen.AttrAt(13, Bottom), ColorOf(AppColor::StatusDisabled));
        EnableCommand(cmAssemble);
    });
    f.input.AddIdle();
    f.Probe([&] { EXPECT_EQ(f.screen.AttrAt(10, Bottom), ColorOf(AppColor::StatusShortcut)); });
    f.Run();
}

struct StatusCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::uint16_t> expected;
};

class StatusEvents : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusEvents, IssueEnabledCommands) {
    MenuFixture f;
    f.Steps(GetParam().steps);
    EXPECT_EQ(f.Run(), GetParam().expected);
}

Event Key(KeyCode key) {
    return Event::Key(key);
}
Event Down(int x) {
    return Event::Mouse(evMouseDown, {x, Bottom});
}
Event Move(int x) {
    return Event::Mouse(evMouseMove, {x, Bottom});
}
Event Up(int x) {
    return Event::Mouse(evMouseUp, {x, Bottom}, 0);
}
Step Disable(std::uint16_t command) {
    return std::function<void()>([command] { DisableCommand(command); });
}

// " F3 Open " covers columns 0 to 8, " F9 Assemble " 9 to 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusEvents,
    ::testing::Values(
        StatusCase{"HiddenItemsKeysWork", {Key(kbF1), Key(kbAltC)}, {cmHelp, cmCalculator}},
        StatusCase{"ShownItemKey", {Key(kbF9)}, {cmAssemble}},
        StatusCase{
            "DisabledKeyNotDelivered", {Disable(cmAssemble), Key(kbF9), Key(kbF1)}, {cmHelp}},
        StatusCase{"Click", {Down(2), Up(2)}, {cmOpen}},
        StatusCase{"DragToAnotherItem", {Down(2), Move(5), Move(12), Up(12)}, {cmAssemble}},
        StatusCase{"ReleaseOffTheItems", {Down(2), Move(40), Up(40)}, {}},
        StatusCase{"ClickOnDisabledItem", {Disable(cmAssemble), Down(12), Up(12)}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StatusLine, ShowsTheItemsOfTheFocusedHelpContext) {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    Application app(screen, input);
    app.InitViews();
    auto* status = app.Insert(std::make_unique<StatusLine>(
        Rect(0, 10, 80, 11), StatusDefinition{StatusDef(7, 9).Key("~F4~ Seven", kbF4, cmOpen),
                                              StatusDef().Key("~F5~ Other", kbF5, cmNew)}));
    ASSERT_NE(status->CurrentItems(), nullptr);
    EXPECT_EQ(status->CurrentItems()->front().text, "~F5~ Other");
    app.GetDesktop()->helpContext = 8;
    EXPECT_EQ(status->CurrentItems()->front().text, "~F4~ Seven");
}

} // namespace
} // namespace platform::testing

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

// The line as it is drawn over width columns, tildes dropped.
std::string LaidOut(const std::vector<StatusItem>& items, int width) {
    std::string line(static_cast<std::size_t>(width), ' ');
    for (const StatusSpan& span : LayOutStatusItems(items, width)) {
        std::string text;
        for (char c : span.item->text)
            if (c != '~') text.push_back(c);
        line.replace(static_cast<std::size_t>(span.x) + 1, text.size(), text);
    }
    return line;
}

TEST(StatusLine, ANarrowLineShrinksTheGapsThenLeavesOutTrailingItemsWhole) {
    std::vector<StatusItem> items;
    for (const char* text : {"", "~F2~ Save", "~F3~ Open", "~AltF3~ Close", "~F5~ Zoom",
                             "~F6~ Next", "", "Alt~F8~ Brenzo", "~F9~ Assemble", "~F10~ Menu"})
        items.push_back({text, kbNoKey, cmOpen});
    struct Case {
        int width;
        const char* line;
    };
    const Case cases[] = {
        {132, " F2 Save  F3 Open  AltF3 Close  F5 Zoom  F6 Next  AltF8 Brenzo  F9 Assemble  "
              "F10 Menu "},
        {80, " F2 Save F3 Open AltF3 Close F5 Zoom F6 Next AltF8 Brenzo F9 Assemble  F10 Menu "},
        {60, " F2 Save F3 Open AltF3 Close F5 Zoom  F6 Next  AltF8 Brenzo "},
        {12, " F2 Save    "},
        {8, "        "},
    };
    for (const Case& c : cases) {
        std::string expected = c.line;
        expected.resize(static_cast<std::size_t>(c.width), ' ');
        EXPECT_EQ(LaidOut(items, c.width), expected) << c.width;
    }
    // The spans tile the line from the left, so a click finds the item it is on.
    auto spans = LayOutStatusItems(items, 80);
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_EQ(spans[i].x, spans[i - 1].x + spans[i - 1].width);
    EXPECT_EQ(spans.back().x + spans.back().width, 80);
}

} // namespace
} // namespace platform::testing

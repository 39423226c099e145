// The in-memory screen and the scripted input that the framework's tests run on.
#include "platform/core/commands.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

TEST(MemoryScreen, KeepsTextAndAttributesApartAndRecordsSizeRequests) {
    MemoryScreen screen({6, 2});
    const Cell row[] = {{'a', 0x1E}, {'b', 0x70}, {0xCD, 0x07}};
    screen.WriteRow(1, row, 3);
    screen.WriteRow(5, row, 3); // outside: ignored
    EXPECT_EQ(screen.RowText(1), "ab\xCD   ");
    EXPECT_EQ(screen.TextAt(1, 1, 2), "b\xCD");
    EXPECT_EQ(screen.AttrAt(0, 1), 0x1E);
    EXPECT_EQ(screen.AttrAt(1, 1), 0x70);

    screen.RequestSize({10, 4});
    EXPECT_EQ(screen.Size(), (Point{10, 4}));
    screen.RefuseSizeRequests(true);
    screen.RequestSize({132, 60});
    EXPECT_EQ(screen.Size(), (Point{10, 4}));
    EXPECT_EQ(screen.SizeRequests(), (std::vector<Point>{{10, 4}, {132, 60}}));
}

TEST(ScriptedInput, PlaysTheScriptWithIdleTurnsThenTheFallback) {
    ScriptedInput input{Event::Key(kbF1), Event{}};
    input.AddKeys({kbEnter});
    Event e;
    ASSERT_TRUE(input.Poll(e, 0));
    EXPECT_EQ(e.keyDown.keyCode, kbF1);
    EXPECT_FALSE(input.Poll(e, 0)); // an idle turn
    ASSERT_TRUE(input.Poll(e, 0));
    EXPECT_EQ(e.keyDown.keyCode, kbEnter);
    EXPECT_TRUE(input.Exhausted());
    EXPECT_FALSE(input.Poll(e, 0)); // at the end nothing waits; a wait gets the fallback
    ASSERT_TRUE(input.Poll(e, -1));
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(e.message.command, cmQuit);
}

TEST(ScriptedInput, ALoopThatIgnoresTheFallbackFailsInsteadOfHanging) {
    ScriptedInput input;
    input.SetFallback(Event::Command(cmCancel));
    Event e;
    EXPECT_THROW(
        {
            for (;;)
                input.Poll(e, -1);
        },
        std::runtime_error);
    EXPECT_EQ(e.message.command, cmCancel);
}

TEST(ScriptedInput, RunsProbesWhereTheScriptReachesThemWithoutAPollOfTheirOwn) {
    ScriptedInput input;
    std::vector<std::string> seen;
    input.AddProbe([&] { seen.push_back("first"); });
    input.AddText("a");
    input.AddProbe([&] {
        seen.push_back("second");
        input.AddKeys({kbEsc}); // a probe may extend the script
    });
    input.AddIdle();
    input.AddProbe([&] { seen.push_back("last"); });
    Event e;
    EXPECT_FALSE(input.Poll(e, 0)); // a look finds the probe: nothing waits
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(input.Poll(e, -1));
    EXPECT_EQ(e.keyDown.keyCode, CharKey('a'));
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(input.Poll(e, -1)); // the probe, then the idle turn behind it
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(input.Poll(e, -1));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "last"}));
    EXPECT_EQ(e.keyDown.keyCode, kbEsc);
    EXPECT_TRUE(input.Exhausted());
}

TEST(ScriptedInput, ClicksAndTheFallbackLimit) {
    ScriptedInput input;
    input.AddClick({3, 4}, true);
    input.SetFallbackLimit(2);
    Event e;
    ASSERT_TRUE(input.Poll(e, 0));
    EXPECT_EQ(e.what, evMouseDown);
    EXPECT_TRUE(e.mouse.doubleClick);
    ASSERT_TRUE(input.Poll(e, 0));
    EXPECT_EQ(e.what, evMouseUp);
    EXPECT_EQ(e.mouse.where, (Point{3, 4}));
    EXPECT_EQ(e.mouse.buttons, 0);
    EXPECT_TRUE(input.Poll(e, -1));
    EXPECT_TRUE(input.Poll(e, -1));
    EXPECT_THROW(input.Poll(e, -1), std::runtime_error);
}

#include "platform/terminal/mouse_report.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(ParseSgrMouse, ReportsAndMalformedOnes) {
    auto press = ParseSgrMouse("0;10;5M");
    ASSERT_TRUE(press);
    EXPECT_EQ(press->code, 0);
    EXPECT_EQ(press->where, (Point{9, 4}));
    EXPECT_FALSE(press->release);

    auto release = ParseSgrMouse("2;132;60m");
    ASSERT_TRUE(release);
    EXPECT_EQ(release->code, 2);
    EXPECT_EQ(release->where, (Point{131, 59}));
    EXPECT_TRUE(release->release);

    for (const char* bad : {"", "0;10;5", "0;0;5M", "0;10M", "a;1;1M", "0;1;1Mx", ";1;1M",
                            "0;1;1;1M", "0;1;99999999M"})
        EXPECT_FALSE(ParseSgrMouse(bad)) << bad;
}

struct Step {
    MouseReport report;
    bool makesEvent;
    std::uint16_t what;
    std::uint8_t buttons;
};

void Play(const std::vector<Step>& steps) {
    std::uint8_t held = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Event e;
        SCOPED_TRACE(i);
        ASSERT_EQ(MouseReportEvent(steps[i].report, held, e), steps[i].makesEvent);
        if (!steps[i].makesEvent) continue;
        EXPECT_EQ(e.what, steps[i].what);
        EXPECT_EQ(e.mouse.buttons, steps[i].buttons);
        EXPECT_EQ(e.mouse.where, steps[i].report.where);
    }
}

TEST(MouseReportEvent, ClickDragAndRelease) {
    Play({
        {{32, {1, 1}, false}, false, 0, 0}, // motion with nothing held
        {{0, {5, 3}, false}, true, evMouseDown, mbLeftButton},
        {{32, {6, 3}, false}, true, evMouseMove, mbLeftButton},
        {{2, {6, 3}, false}, true, evMouseDown, mbLeftButton | mbRightButton},
        {{2, {6, 3}, true}, true, evMouseUp, mbRightButton},
        {{34, {7, 4}, false}, true, evMouseMove, mbLeftButton},
        {{0, {7, 4}, true}, true, evMouseUp, mbLeftButton},
        {{32, {8, 4}, false}, false, 0, 0},
        {{3, {8, 4}, false}, false, 0, 0}, // the old release form
        {{128, {8, 4}, false}, false, 0, 0},
    });
}

TEST(MouseReportEvent, WheelAndModifiers) {
    std::uint8_t held = 0;
    Event e;
    ASSERT_TRUE(MouseReportEvent({64, {2, 2}, false}, held, e));
    EXPECT_EQ(e.what, evMouseWheel);
    EXPECT_EQ(e.mouse.wheel, mwUp);
    ASSERT_TRUE(MouseReportEvent({65 | 16, {2, 2}, false}, held, e));
    EXPECT_EQ(e.mouse.wheel, mwDown);
    EXPECT_EQ(e.mouse.shiftState, kbCtrlShift);
    EXPECT_FALSE(MouseReportEvent({66, {2, 2}, false}, held, e));
    ASSERT_TRUE(MouseReportEvent({0 | 4 | 8, {2, 2}, false}, held, e));
    EXPECT_EQ(e.mouse.shiftState, kbLeftShift | kbAltShift);
    EXPECT_EQ(held, mbLeftButton);
}

} // namespace

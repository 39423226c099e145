// The desktop: tile, cascade, next and previous window, the background.
#include "platform/core/commands.h"
#include "test_app.h"

#include <gtest/gtest.h>

using namespace platform;
using platform_test::TestApplication;

namespace {

struct DesktopFixture : platform_test::AppFixture {
    Desktop* desktop = app.GetDesktop();

    std::vector<Window*> AddWindows(int n) {
        std::vector<Window*> list;
        for (int i = 0; i < n; ++i)
            list.push_back(app.AddWindow(Rect(i, i, 30 + i, 10 + i)));
        return list;
    }
};

} // namespace

TEST_F(DesktopFixture, TileSplitsTheAreaFrontMostWindowTopLeft) {
    struct Case {
        int windows;
        std::vector<Rect> frontToBack;
    };
    const Case cases[] = {
        {1, {Rect(0, 0, 80, 23)}},
        {2, {Rect(0, 0, 40, 23), Rect(40, 0, 80, 23)}},
        {4, {Rect(0, 0, 40, 11), Rect(0, 11, 40, 23), Rect(40, 0, 80, 11), Rect(40, 11, 80, 23)}},
        {5,
         {Rect(0, 0, 26, 11), Rect(0, 11, 26, 23), Rect(26, 0, 53, 11), Rect(26, 11, 53, 23),
          Rect(53, 0, 80, 23)}},
    };
    for (const auto& c : cases) {
        MemoryScreen s{{80, 25}};
        TestApplication a{s, input};
        for (int i = 0; i < c.windows; ++i)
            a.AddWindow(Rect(i, i, 30 + i, 10 + i));
        a.GetDesktop()->Tile(a.GetDesktop()->Extent());
        auto windows = a.GetDesktop()->Windows();
        ASSERT_EQ(windows.size(), c.frontToBack.size());
        for (std::size_t i = 0; i < windows.size(); ++i)
            EXPECT_EQ(windows[i]->Bounds(), c.frontToBack[i]) << c.windows << " " << i;
    }
}

TEST_F(DesktopFixture, TileAndCascadeLeaveHiddenWindowsAlone) {
    auto w = AddWindows(3);
    w[1]->Hide();
    desktop->Cascade(desktop->Extent());
    EXPECT_EQ(w[2]->Bounds(), Rect(1, 1, 80, 23)); // front-most steps furthest
    EXPECT_EQ(w[0]->Bounds(), Rect(0, 0, 80, 23));
    EXPECT_EQ(w[1]->Bounds(), Rect(1, 1, 31, 11));
    desktop->Tile(Rect(0, 0, 60, 20));
    EXPECT_EQ(w[2]->Bounds(), Rect(0, 0, 30, 20));
    EXPECT_EQ(w[0]->Bounds(), Rect(30, 0, 60, 20));
}

TEST_F(DesktopFixture, CascadeStopsSteppingWhereWindowsWouldGetTooSmall) {
    auto w = AddWindows(4);
    desktop->Cascade(Rect(0, 0, 30, 8)); // room for 2 steps above 16 x 6
    EXPECT_EQ(w[3]->Bounds(), Rect(2, 2, 30, 8));
    EXPECT_EQ(w[2]->Bounds(), Rect(2, 2, 30, 8));
    EXPECT_EQ(w[1]->Bounds(), Rect(1, 1, 30, 8));
    EXPECT_EQ(w[0]->Bounds(), Rect(0, 0, 30, 8));
}

TEST_F(DesktopFixture, NextAndPreviousCycleThroughEveryVisibleWindow) {
    auto w = AddWindows(3); // a, b, c with c in front
    auto hidden = app.AddWindow(Rect(0, 0, 20, 8), "hidden");
    hidden->Hide();
    ASSERT_EQ(desktop->Current(), w[2]);
    std::vector<Window*> seen;
    for (int i = 0; i < 4; ++i) {
        Event next = Event::Command(cmNext);
        desktop->HandleEvent(next);
        seen.push_back(static_cast<Window*>(desktop->Current()));
        EXPECT_EQ(
            desktop->FirstThat([](View* v) { return v->IsVisible() && v->options & ofSelectable; }),
            desktop->Current());
    }
    EXPECT_EQ(seen, (std::vector<Window*>{w[1], w[0], w[2], w[1]}));
    for (int i = 0; i < 4; ++i) {
        Event prev = Event::Command(cmPrev);
        desktop->HandleEvent(prev);
        seen.push_back(static_cast<Window*>(desktop->Current()));
    }
    EXPECT_EQ(std::vector<Window*>(seen.begin() + 4, seen.end()),
              (std::vector<Window*>{w[2], w[0], w[1], w[2]}));
    EXPECT_EQ(desktop->GetBackground(), desktop->BackMost());
}

TEST_F(DesktopFixture, AViewReachingBeyondIsMovedBackInItsTopLeftFirst) {
    // The desktop is 80 x 23.
    struct Case {
        Rect placed;
        Point kept;
    };
    const Case cases[] = {
        {Rect(5, 3, 34, 20), {5, 3}},    // inside: stays
        {Rect(60, 10, 89, 27), {51, 6}}, // beyond the right and bottom edges
        {Rect(-15, -4, 55, 12), {0, 0}}, // centred in a smaller desktop
        {Rect(-5, -5, 95, 35), {0, 0}},  // larger than the desktop: its top-left shows
    };
    for (const Case& c : cases) {
        Window* window = app.AddWindow(c.placed);
        desktop->KeepInside(*window);
        EXPECT_EQ(window->Origin(), c.kept) << c.placed.a.x << ", " << c.placed.a.y;
        EXPECT_EQ(window->Size(), c.placed.b - c.placed.a);
    }
}

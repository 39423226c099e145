// Windows: keyboard and mouse move and resize, zoom, close, frame, shadows, window commands.
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "test_app.h"
#include "tests/support/screen_text.h"

#include <gtest/gtest.h>

using namespace platform;
using test_support::ScreenText;

namespace {

struct WindowFixture : platform_test::AppFixture {
    Window* window = app.AddWindow(Rect(10, 5, 40, 15));

    Event ShiftKey(KeyCode key) { return Event::Key(key, kbLeftShift); }
};

class Refusing : public Window {
public:
    using Window::Window;
    bool agree = false;
    int asked = 0;
    bool Valid(std::uint16_t command) override {
        if (command == cmClose) ++asked;
        return command != cmClose || agree;
    }
};

} // namespace

TEST_F(WindowFixture, ResizeCommandMovesWithArrowsAndSizesWithShiftArrows) {
    input = ScriptedInput{Event::Command(cmResize), Event::Key(kbRight), Event::Key(kbRight),
                          Event::Key(kbDown),       ShiftKey(kbRight),   ShiftKey(kbUp),
                          Event::Key(kbEnter)};
    app.Run();
    EXPECT_EQ(window->Bounds(), Rect(12, 6, 43, 15));
    EXPECT_FALSE(window->GetState(sfDragging));
}

TEST_F(WindowFixture, EscapeRestoresAndMovesStopAtTheDesktopEdge) {
    input = ScriptedInput{Event::Command(cmResize), Event::Key(kbLeft), ShiftKey(kbDown),
                          Event::Key(kbEsc)};
    app.Run();
    EXPECT_EQ(window->Bounds(), Rect(10, 5, 40, 15));

    input = ScriptedInput{Event::Command(cmResize)};
    for (int i = 0; i < 15; ++i)
        input.Add(Event::Key(kbLeft));
    input.AddKeys({kbPgDn, kbEnter});
    app.Run();
    EXPECT_EQ(window->Bounds(), Rect(0, 13, 30, 23));
}

TEST_F(WindowFixture, SizeStopsAtTheSmallestWindow) {
    input = ScriptedInput{Event::Command(cmResize)};
    for (int i = 0; i < 30; ++i)
        input.Add(ShiftKey(kbLeft));
    for (int i = 0; i < 10; ++i)
        input.Add(ShiftKey(kbUp));
    input.Add(Event::Key(kbEnter));
    app.Run();
    EXPECT_EQ(window->Size(), (Point{16, 6}));
}

TEST_F(WindowFixture, MouseDragsTheTitleLineAndTheCorner) {
    // Desktop row 0 is screen row 1.
    input = ScriptedInput{Event::Mouse(evMouseDown, {20, 6}),  Event::Mouse(evMouseMove, {25, 9}),
                          Event::Mouse(evMouseMove, {27, 10}), Event::Mouse(evMouseUp, {27, 10}),
                          Event::Mouse(evMouseDown, {46, 19}), Event::Mouse(evMouseMove, {50, 21}),
                          Event::Mouse(evMouseUp, {50, 21})};
    app.Run();
    EXPECT_EQ(window->Bounds(), Rect(17, 9, 51, 21));
}

TEST_F(WindowFixture, ZoomTogglesBetweenTheDesktopAndTheFormerBounds) {
    input = ScriptedInput{Event::Command(cmZoom)};
    app.Run();
    EXPECT_EQ(window->Bounds(), app.GetDesktop()->Extent());
    // The zoom icon on the frame does the same.
    input = ScriptedInput{Event::Mouse(evMouseDown, {76, 1}), Event::Mouse(evMouseUp, {76, 1})};
    app.Run();
    EXPECT_EQ(window->Bounds(), Rect(10, 5, 40, 15));
}

TEST_F(WindowFixture, CloseAsksTheWindowAndRemovesItWhenItAgrees) {
    auto* refusing = app.GetDesktop()->Insert(std::make_unique<Refusing>(Rect(0, 0, 20, 8), "R"));
    input = ScriptedInput{Event::Command(cmClose)};
    input.SetFallback(Event::Command(cmQuit));
    // Quit asks cmQuit, which the window allows.
    app.Run();
    EXPECT_EQ(refusing->asked, 1);
    EXPECT_TRUE(app.GetDesktop()->Contains(refusing));

    refusing->agree = true;
    input = ScriptedInput{Event::Mouse(evMouseDown, {3, 1})}; // its close icon
    app.Run();
    EXPECT_FALSE(app.GetDesktop()->Contains(refusing));
    EXPECT_EQ(app.GetDesktop()->Current(), window);
}

TEST_F(WindowFixture, FrameShowsTitleAndIconsWhenActiveAndSingleLinesWhenNot) {
    window->SetTitle("PROG.PIC");
    app.Redraw();
    EXPECT_EQ(ScreenText(screen, 10, 6, 30), "╔═[■]═════ PROG.PIC ═════[↑]═╗");
    EXPECT_EQ(screen.AttrAt(10, 6), 0x1F);
    EXPECT_EQ(screen.AttrAt(13, 6), 0x1A);
    EXPECT_EQ(screen.AttrAt(11, 7), 0x1E);
    EXPECT_EQ(ScreenText(screen, 38, 15, 2), "═╝"); // the resize corner, in the icon colour
    EXPECT_EQ(screen.AttrAt(39, 15), 0x1A);

    app.AddWindow(Rect(50, 0, 70, 5));
    app.Redraw();
    EXPECT_EQ(ScreenText(screen, 10, 6, 4), "┌───");
    EXPECT_EQ(screen.AttrAt(10, 6), 0x17);
}

TEST(FrameTitle, ATitleTooWideKeepsItsEndAfterDots) {
    struct Case {
        const char* title;
        int room;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/user/work/PROG.PIC", 30, "/home/user/work/PROG.PIC"},
        {"/home/user/work/PROG.PIC", 24, "/home/user/work/PROG.PIC"},
        {"/home/user/work/PROG.PIC", 23, "...e/user/work/PROG.PIC"},
        {"/home/user/work/PROG.PIC", 11, "...PROG.PIC"},
        {"/home/user/work/PROG.PIC", 5, "...IC"},
        {"/home/user/work/PROG.PIC", 3, "PIC"},
        {"/home/user/work/PROG.PIC", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenTitle(c.title, c.room), c.shown) << c.room;
}

TEST_F(WindowFixture, ANarrowFrameShowsTheEndOfItsTitle) {
    window->SetTitle("/home/user/projects/traffic/lights/TRAFFIC.PIC");
    app.Redraw();
    EXPECT_EQ(ScreenText(screen, 10, 6, 30), "╔═[■] ...hts/TRAFFIC.PIC [↑]═╗");
}

TEST_F(WindowFixture, ShadowDarkensTwoColumnsRightAndOneRowBelow) {
    app.Redraw();
    // Screen rows 6..15, columns 10..39.
    EXPECT_EQ(screen.AttrAt(40, 7), 0x08);
    EXPECT_EQ(screen.AttrAt(41, 7), 0x08);
    EXPECT_EQ(screen.AttrAt(42, 7), 0x71);
    EXPECT_EQ(screen.AttrAt(40, 6), 0x71); // the top row has none
    EXPECT_EQ(screen.AttrAt(12, 16), 0x08);
    EXPECT_EQ(screen.AttrAt(11, 16), 0x71);
    EXPECT_EQ(screen.CharAt(41, 7), 0xB0); // the pattern stays, dimmed

    app.SetScreenMode(0x103);
    window->ChangeBounds(Rect(10, 5, 40, 15));
    app.Redraw();
    EXPECT_EQ(screen.AttrAt(40, 7), 0x08);
    EXPECT_EQ(screen.AttrAt(41, 7), 0x71);
    EXPECT_EQ(screen.AttrAt(11, 16), 0x08);
}

TEST_F(WindowFixture, WindowCommandsFollowTheSelectedWindow) {
    EXPECT_TRUE(CommandEnabled(cmClose));
    EXPECT_TRUE(CommandEnabled(cmNext));
    window->Hide();
    EXPECT_EQ(app.GetDesktop()->Current(), nullptr);
    for (auto c : {cmClose, cmZoom, cmResize, cmNext, cmPrev})
        EXPECT_FALSE(CommandEnabled(c));
    window->flags = wfMove;
    window->Show();
    EXPECT_TRUE(CommandEnabled(cmResize));
    EXPECT_FALSE(CommandEnabled(cmZoom));
    EXPECT_FALSE(CommandEnabled(cmClose));
}

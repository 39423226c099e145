// Scroll bars: parameters, drawing, arrows, page areas and the thumb.
#include "platform/core/commands.h"
#include "platform/views/scroll_bar.h"
#include "test_app.h"
#include "tests/support/screen_text.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts the change broadcasts of its scroll bar.
class Owner : public Window {
public:
    Owner() : Window(Rect(0, 0, 30, 12), "S") {}
    int changes = 0;
    void HandleEvent(Event& event) override {
        if (event.what == evBroadcast && event.message.command == cmScrollBarChanged) ++changes;
        Window::HandleEvent(event);
    }
};

struct ScrollFixture : platform_test::AppFixture {
    Owner* owner = app.GetDesktop()->Insert(std::make_unique<Owner>());
    // Screen column 29, rows 2..11: arrows at rows 2 and 11, track rows 3..10.
    ScrollBar* bar = owner->Insert(std::make_unique<ScrollBar>(Rect(29, 1, 30, 11)));

    void Click(Point where) {
        input.Add(Event::Mouse(evMouseDown, where));
        input.Add(Event::Mouse(evMouseUp, where));
    }
};

} // namespace

TEST_F(ScrollFixture, ParametersAreKeptInRangeAndChangesBroadcast) {
    EXPECT_TRUE(bar->IsVertical());
    bar->SetParams(150, 0, 100, 10, 1);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(owner->changes, 1);
    bar->SetRange(0, 50);
    EXPECT_EQ(bar->Value(), 50);
    bar->SetStep(5, 2);
    EXPECT_EQ(owner->changes, 2);
    bar->SetValue(-3);
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(ScrollFixture, DrawsArrowsTrackAndThumbWhereTheValueIs) {
    bar->SetParams(0, 0, 70, 10, 1);
    app.Redraw();
    EXPECT_EQ(test_support::ScreenText(screen, Rect(29, 2, 30, 12)),
              "▲\n■\n▒\n▒\n▒\n▒\n▒\n▒\n▒\n▼");
    bar->SetValue(70);
    app.Redraw();
    EXPECT_EQ(screen.CharAt(29, 10), 0xFE);
    bar->SetValue(35);
    app.Redraw();
    EXPECT_EQ(screen.CharAt(29, 7), 0xFE); // the middle of the track: 1 + 4
}

TEST_F(ScrollFixture, ArrowsStepPageAreasPageAndTheThumbDrags) {
    bar->SetParams(0, 0, 70, 10, 1);
    Click({29, 11}); // down arrow
    Click({29, 11});
    Click({29, 9}); // below the thumb
    Click({29, 2}); // up arrow
    app.Run();
    EXPECT_EQ(bar->Value(), 11);

    input = ScriptedInput{Event::Mouse(evMouseDown, {29, 4}), Event::Mouse(evMouseMove, {29, 7}),
                          Event::Mouse(evMouseMove, {29, 20}), Event::Mouse(evMouseUp, {29, 20})};
    app.Run();
    EXPECT_EQ(bar->Value(), 70);
    Click({29, 5}); // above the thumb
    app.Run();
    EXPECT_EQ(bar->Value(), 60);
}

#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

const std::vector<std::string> Options{"~C~ase sensitive", "~W~hole words only",
                                       "~P~rompt on replace", "~R~eplace all"};

class ClusterTest : public DialogTest {
protected:
    template <class T> T* Make(const Rect& bounds) {
        dialog = app.GetDesktop()->Insert(std::make_unique<Dialog>(Rect(0, 0, 60, 12), "D"));
        return dialog->Insert(std::make_unique<T>(bounds, Options));
    }
    void Send(std::initializer_list<Event> events) {
        for (Event e : events)
            app.HandleEvent(e);
    }
    Dialog* dialog = nullptr;
};

TEST_F(ClusterTest, CheckBoxesToggleBitsBySpaceArrowsLettersAndClicks) {
    auto* boxes = Make<CheckBoxes>(Rect(3, 2, 40, 6));
    boxes->SetValue(0x0100); // bits without items are kept
    Send({Event::Key(kbSpace), Event::Key(kbDown), Event::Key(kbDown), Event::Key(kbSpace)});
    EXPECT_EQ(boxes->Value(), 0x0105);
    Send({Event::Key(kbAltR), Typed('w')});
    EXPECT_EQ(boxes->Value(), 0x010F);
    EXPECT_EQ(boxes->Focused(), 1);
    Send({Event::Key(kbAltC)});
    EXPECT_EQ(boxes->Value(), 0x010E);

    Point row3 = boxes->MakeGlobal({8, 3});
    input.Add(Event::Mouse(evMouseUp, row3, 0));
    Event click = Event::Mouse(evMouseDown, row3);
    app.HandleEvent(click);
    EXPECT_EQ(boxes->Value(), 0x0106);

    DataRecord record;
    boxes->GetData(record);
    EXPECT_EQ(record, DataRecord{std::uint16_t{0x0106}});
}

TEST_F(ClusterTest, CheckBoxesDrawMarksInColumns) {
    auto* boxes = Make<CheckBoxes>(Rect(3, 2, 60, 4)); // two rows: two columns
    DataRecord record{std::uint16_t{0x0005}};
    std::size_t at = 0;
    boxes->SetData(record, at);
    app.Redraw();
    Point o = boxes->MakeGlobal({0, 0});
    EXPECT_EQ(screen.TextAt(o.x, o.y, 21), " [X] Case sensitive  ");
    EXPECT_EQ(screen.TextAt(o.x, o.y + 1, 22), " [ ] Whole words only ");
    // The second column starts after the widest item of the first.
    EXPECT_EQ(screen.TextAt(o.x + 22, o.y, 22), " [X] Prompt on replace");
    EXPECT_EQ(screen.CursorPos(), (Point{o.x + 2, o.y}));
}

TEST_F(ClusterTest, RadioButtonsChooseOneByMovingAndLetters) {
    auto* radio = Make<RadioButtons>(Rect(3, 2, 40, 6));
    Send({Event::Key(kbDown), Event::Key(kbDown)});
    EXPECT_EQ(radio->Value(), 2);
    Send({Event::Key(kbUp), Event::Key(kbUp), Event::Key(kbUp)}); // wraps to the last
    EXPECT_EQ(radio->Value(), 3);
    Send({Event::Key(kbAltW)});
    EXPECT_EQ(radio->Value(), 1);
    EXPECT_TRUE(radio->Mark(1));
    EXPECT_FALSE(radio->Mark(3));
}

} // namespace
} // namespace platform_test

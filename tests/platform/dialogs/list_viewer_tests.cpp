#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_commands.h"
#include "platform/dialogs/list_viewer.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

// Sits beside the list and counts the list's broadcasts.
class Listener : public View {
public:
    Listener() : View(Rect(0, 0, 1, 1)) {}
    int focusedChanges = 0;
    int selections = 0;
    void Draw(DrawContext&) override {}
    void HandleEvent(Event& event) override {
        if (event.what != evBroadcast) return;
        if (event.message.command == cmListItemFocused) ++focusedChanges;
        if (event.message.command == cmListItemSelected) ++selections;
    }
};

class ListViewerTest : public DialogTest {
protected:
    void SetUp() override {
        auto* dialog = app.GetDesktop()->Insert(std::make_unique<Dialog>(Rect(0, 0, 30, 10), "L"));
        listener = dialog->Insert(std::make_unique<Listener>());
        bar = dialog->Insert(std::make_unique<ScrollBar>(Rect(20, 1, 21, 6)));
        list = dialog->Insert(std::make_unique<ListBox>(Rect(2, 1, 20, 6), bar)); // 5 rows
        std::vector<std::string> items;
        for (int i = 0; i < 12; ++i)
            items.push_back("item " + std::to_string(i));
        list->SetItems(items);
    }
    void Press(KeyCode key) {
        Event e = Event::Key(key);
        app.HandleEvent(e);
    }
    Listener* listener = nullptr;
    ScrollBar* bar = nullptr;
    ListBox* list = nullptr;
};

TEST_F(ListViewerTest, KeysMoveFocusWithinItemsAndScroll) {
    struct Step {
        KeyCode key;
        int focused;
        int top;
    };
    const Step steps[] = {{kbUp, 0, 0},       {kbDown, 1, 0},      {kbPgDn, 6, 2},
                          {kbEnd, 11, 7},     {kbDown, 11, 7},     {kbPgUp, 6, 6},
                          {kbCtrlPgUp, 0, 0}, {kbCtrlPgDn, 11, 7}, {kbHome, 0, 0}};
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(list->Focused(), s.focused) << std::hex << s.key;
        EXPECT_EQ(list->TopItem(), s.top) << std::hex << s.key;
        EXPECT_EQ(bar->Value(), s.focused);
    }
    // Every step but the two that stay put changed the focus.
    EXPECT_EQ(listener->focusedChanges, 7);
}

TEST_F(ListViewerTest, EnterAndDoubleClickChooseAnItem) {
    Press(kbEnter);
    EXPECT_EQ(listener->selections, 1);

    Point third = list->MakeGlobal({3, 2});
    input.Add(Event::Mouse(evMouseUp, third, 0));
    Event click = Event::Mouse(evMouseDown, third);
    app.HandleEvent(click);
    EXPECT_EQ(list->Focused(), 2);
    EXPECT_EQ(listener->selections, 1);

    input.Add(Event::Mouse(evMouseUp, third, 0));
    Event doubleClick = Event::Mouse(evMouseDown, third);
    doubleClick.mouse.doubleClick = true;
    app.HandleEvent(doubleClick);
    EXPECT_EQ(listener->selections, 2);
}

TEST_F(ListViewerTest, ScrollBarMovesFocusAndDrawShowsTopItems) {
    bar->SetValue(9);
    EXPECT_EQ(list->Focused(), 9);
    EXPECT_EQ(list->TopItem(), 5);
    app.Redraw();
    Point o = list->MakeGlobal({0, 0});
    EXPECT_EQ(screen.TextAt(o.x, o.y, 7), " item 5");
    EXPECT_EQ(screen.AttrAt(o.x, o.y + 4), ColorOf(WindowScheme::Gray, WindowColor::ListFocused));
    EXPECT_EQ(screen.AttrAt(o.x, o.y), ColorOf(WindowScheme::Gray, WindowColor::ListNormal));
}

} // namespace
} // namespace platform_test

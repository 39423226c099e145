// The edit window's frame row: the indicator and the scroll bars stay inside the frame at
// every size the window passes through, and follow the frame's lines while it is dragged.
#include "platform/editor/edit_window.h"
#include "platform/editor/file_editor.h"
#include "tests/platform/views/test_app.h"
#include "tests/support/screen_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace platform;

struct EditWindowTest : platform_test::AppFixture {
    EditWindow* window =
        app.GetDesktop()->Insert(std::make_unique<EditWindow>(app.GetDesktop()->Extent(), ""));

    // The window's own cells of its bottom row, as the screen shows them.
    std::string BottomRow() {
        app.Redraw();
        Rect r = window->Bounds();
        Point origin = window->MakeGlobal({0, 0});
        return test_support::ScreenText(screen, origin.x, origin.y + r.Height() - 1, r.Width());
    }

    void ExpectInsideTheFrame(const std::string& where) {
        Point size = window->Size();
        Rect bottomLine(1, size.y - 1, size.x - 2, size.y); // between the corners
        Rect rightLine(size.x - 1, 1, size.x, size.y - 1);
        for (View* child : window->Children()) {
            if (child == window->GetFrame() || child == static_cast<View*>(window->Editor()))
                continue;
            Rect r = child->Bounds();
            bool inside = (r.a.x >= bottomLine.a.x && r.b.x <= bottomLine.b.x &&
                           r.a.y == bottomLine.a.y && r.b.y == bottomLine.b.y) ||
                          r == rightLine;
            EXPECT_TRUE(inside) << where << ": a view at (" << r.a.x << ", " << r.a.y << ")-("
                                << r.b.x << ", " << r.b.y << ")";
        }
        std::string row = BottomRow();
        // The resize mark closes the row in the frame's corner.
        EXPECT_TRUE(row.ends_with("═╝")) << where << ": " << row;
    }
};

TEST_F(EditWindowTest, TheFrameRowFitsAtEverySizePassedThrough) {
    const Point sizes[] = {{16, 6}, {17, 6}, {19, 7},  {20, 7},  {21, 8}, {22, 8},
                           {23, 9}, {24, 9}, {40, 12}, {79, 22}, {80, 23}};
    for (Point size : sizes) {
        window->ChangeBounds(Rect(0, 0, 16, 6)); // the smallest first, as Ctrl-F5 leaves it
        window->ChangeBounds(Rect(Point{0, 0}, size));
        std::string where = std::to_string(size.x) + " x " + std::to_string(size.y);
        ExpectInsideTheFrame(where);
        window->Zoom();
        ExpectInsideTheFrame(where + ", zoomed");
        window->Zoom();
        ExpectInsideTheFrame(where + ", zoomed back");
    }
}

TEST_F(EditWindowTest, WhileDraggedTheIndicatorDrawsSingleLinesAsTheFrame) {
    EXPECT_TRUE(BottomRow().starts_with("╚══"));
    window->SetState(sfDragging, true);
    std::string row = BottomRow();
    EXPECT_EQ(row.find("═"), std::string::npos) << row;
    window->SetState(sfDragging, false);
}

} // namespace

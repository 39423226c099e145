// Drawing into the cell buffer: clipping, highlighted text, nested views, cursor placement.
#include "platform/core/draw_context.h"
#include "platform/core/group.h"
#include "platform/core/program.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "probe_view.h"

#include <gtest/gtest.h>

using namespace platform;
using platform_test::ProbeView;

namespace {

std::string RowOf(const ScreenBuffer& buffer, int y) {
    std::string text;
    for (int x = 0; x < buffer.Width(); ++x)
        text += static_cast<char>(buffer.At(x, y).ch);
    return text;
}

} // namespace

TEST(DrawContext, ClipsEveryWriteToTheVisibleArea) {
    ScreenBuffer buffer(10, 3);
    DrawContext context(buffer, {2, 1}, Rect(3, 0, 8, 2)); // origin (2,1), only x 3..7, y 0..1
    context.WriteText(-1, 0, "abcdefghij", 0x1E);
    context.WriteChar(0, 1, '#', 0x1E, 5); // row 2 of the screen: outside the clip
    context.Fill(Rect(0, -1, 10, 0), '=', 0x20);
    EXPECT_EQ(RowOf(buffer, 0), "   =====  ");
    EXPECT_EQ(RowOf(buffer, 1), "   cdefg  ");
    EXPECT_EQ(RowOf(buffer, 2), "          ");
    EXPECT_EQ(buffer.At(3, 1).attr, 0x1E);
    EXPECT_EQ(buffer.At(2, 1).attr, 0x07);
}

TEST(DrawContext, SubContextShiftsOriginAndNarrowsTheClip) {
    ScreenBuffer buffer(10, 2);
    DrawContext outer(buffer, {1, 0}, Rect(0, 0, 6, 2));
    DrawContext inner = outer.Sub(Rect(2, 1, 20, 5)); // reaches beyond the outer clip
    inner.WriteText(0, 0, "xyzw", 0x07);
    EXPECT_EQ(RowOf(buffer, 1), "   xyz    ");
    EXPECT_EQ(inner.Visible(), Rect(0, 0, 3, 1));
}

TEST(DrawContext, TildeTextHighlightsBetweenTildes) {
    ScreenBuffer buffer(12, 1);
    DrawContext context(buffer, {0, 0}, Rect(0, 0, 12, 1));
    EXPECT_EQ(context.WriteTildeText(1, 0, "O~K~ ~Ca~n", 0x70, 0x74), 6);
    EXPECT_EQ(RowOf(buffer, 0), " OK Can     ");
    const Attribute expected[] = {0x07, 0x70, 0x74, 0x70, 0x74, 0x74, 0x70, 0x07};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(buffer.At(x, 0).attr, expected[x]) << x;
    EXPECT_EQ(TildeTextWidth("~F10~ Menu"), 8);
}

TEST(ProgramDrawing, ChildrenDrawBackToFrontClippedToTheirOwner) {
    MemoryScreen screen({12, 4});
    ScriptedInput input;
    Program program(screen, input);
    auto* group = program.Insert(std::make_unique<Group>(Rect(1, 1, 7, 3)));
    group->Insert(std::make_unique<ProbeView>(Rect(-2, 0, 3, 1), "back", nullptr, 'b'));
    group->Insert(std::make_unique<ProbeView>(Rect(2, 0, 10, 2), "front", nullptr, 'f'));
    auto* hidden = group->Insert(std::make_unique<ProbeView>(Rect(0, 1, 2, 2), "h", nullptr, 'h'));
    hidden->Hide();
    program.Redraw();
    EXPECT_EQ(screen.RowText(0), "            ");
    EXPECT_EQ(screen.RowText(1), " bbffff     ");
    EXPECT_EQ(screen.RowText(2), "   ffff     ");
    EXPECT_EQ(screen.Flushes(), 1);
}

TEST(ProgramDrawing, CursorShowsForTheFocusedViewUnlessCovered) {
    MemoryScreen screen({20, 5});
    ScriptedInput input;
    Program program(screen, input);
    auto* view = program.Insert(std::make_unique<ProbeView>(Rect(2, 1, 10, 3), "v", nullptr));
    view->options |= ofSelectable;
    view->Select();
    view->SetCursor(3, 1);
    view->ShowCursor();
    program.Redraw();
    EXPECT_EQ(screen.CursorPos(), (Point{5, 2}));
    EXPECT_EQ(screen.CursorShapeNow(), CursorShape::Underline);

    view->BlockCursor();
    program.Redraw();
    EXPECT_EQ(screen.CursorShapeNow(), CursorShape::Block);

    program.Insert(std::make_unique<ProbeView>(Rect(4, 2, 8, 3), "cover", nullptr));
    program.Redraw();
    EXPECT_EQ(screen.CursorShapeNow(), CursorShape::Hidden);

    view->SetCursor(30, 1); // outside the view
    program.Redraw();
    EXPECT_EQ(screen.CursorShapeNow(), CursorShape::Hidden);
}

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

class InputLineTest : public DialogTest {
protected:
    InputLine* Line(std::size_t maxLength, const std::string& text, int width = 20) {
        auto* dialog = app.GetDesktop()->Insert(std::make_unique<Dialog>(Rect(0, 0, 40, 8), "D"));
        line = dialog->Insert(std::make_unique<InputLine>(Rect(2, 2, 2 + width, 3), maxLength));
        line->SetText(text);
        return line;
    }
    void Send(std::vector<Event> events) {
        for (Event& e : events)
            app.HandleEvent(e);
    }
    InputLine* line = nullptr;
};

struct EditCase {
    const char* name;
    std::size_t maxLength;
    std::vector<Event> keys;
    std::string text;
    std::size_t cursor;
};

class InputLineEditing : public InputLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditing, KeysEditText) {
    const EditCase& c = GetParam();
    Line(c.maxLength, "abc");
    Send(c.keys);
    EXPECT_EQ(line->Text(), c.text);
    EXPECT_EQ(line->CursorAt(), c.cursor);
}

const Event Home = Event::Key(kbHome);
const Event End = Event::Key(kbEnd);
const Event ShiftLeft = Event::Key(kbLeft, kbLeftShift);

INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEditing,
    ::testing::Values(
        EditCase{"TypingReplacesSelectionOnFocus", 80, {Typed('x'), Typed('y')}, "xy", 2},
        EditCase{"InsertAtHome", 80, {Home, Typed('z')}, "zabc", 1},
        EditCase{"BackspaceAtEnd", 80, {End, Event::Key(kbBack)}, "ab", 2},
        EditCase{"BackspaceAtStartKeepsText", 80, {Home, Event::Key(kbBack)}, "abc", 0},
        EditCase{"DelAtHome", 80, {Home, Event::Key(kbDel)}, "bc", 0},
        EditCase{"DelRemovesSelection", 80, {Event::Key(kbDel)}, "", 0},
        EditCase{"TypingStopsAtMaximum", 4, {End, Typed('d'), Typed('e'), Typed('f')}, "abcd", 4},
        EditCase{
            "OverwriteAfterIns", 80, {Home, Event::Key(kbIns), Typed('X'), Typed('Y')}, "XYc", 2},
        EditCase{"OverwriteAtMaximum", 3, {Home, Event::Key(kbIns), Typed('X')}, "Xbc", 1},
        EditCase{"ShiftArrowsSelect", 80, {End, ShiftLeft, ShiftLeft, Typed('Q')}, "aQ", 2},
        EditCase{"CursorStaysInText",
                 80,
                 {End, Event::Key(kbRight), Home, Event::Key(kbLeft)},
                 "abc",
                 0},
        EditCase{"CtrlYClears", 80, {Home, Event::Key(CtrlLetterKey('Y'))}, "", 0},
        EditCase{"HighBytesAreText", 80, {End, Event::Key(0x0084)}, "abc\x84", 4}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(InputLineTest, AssignedTextIsCutToMaximum) {
    Line(4, "abcdefgh");
    EXPECT_EQ(line->Text(), "abcd");
    DataRecord record{std::string("0123456789")};
    std::size_t at = 0;
    line->SetData(record, at);
    EXPECT_EQ(at, 1u);
    DataRecord back;
    line->GetData(back);
    EXPECT_EQ(back, DataRecord{std::string("0123")});
}

TEST_F(InputLineTest, LongTextScrollsWithArrowsAtTheEnds) {
    Line(80, "", 10);
    Send({Typed('0'), Typed('1'), Typed('2'), Typed('3'), Typed('4'), Typed('5'), Typed('6'),
          Typed('7'), Typed('8'), Typed('9'), Typed('A'), Typed('B')});
    Point at = line->MakeGlobal({0, 0});
    app.Redraw();
    EXPECT_EQ(screen.CharAt(at.x, at.y), 0x11);
    EXPECT_EQ(screen.TextAt(at.x + 1, at.y, 8), "56789AB ");
    EXPECT_EQ(screen.CursorPos(), (Point{at.x + 8, at.y}));

    Send({Home});
    app.Redraw();
    EXPECT_EQ(screen.TextAt(at.x, at.y, 10), " 01234567\x10");
    EXPECT_EQ(screen.AttrAt(at.x + 1, at.y), ColorOf(WindowScheme::Gray, WindowColor::InputNormal));
}

TEST_F(InputLineTest, AFullTextThatFitsShowsWholeWithTheCursorBehindIt) {
    Line(4, ".PIC", 6);
    Point at = line->MakeGlobal({0, 0});
    app.Redraw();
    EXPECT_EQ(screen.TextAt(at.x, at.y, 6), " .PIC ");
    EXPECT_EQ(screen.CursorPos(), (Point{at.x + 5, at.y}));
    Send({End, Event::Key(kbBack), Typed('X')});
    app.Redraw();
    EXPECT_EQ(screen.TextAt(at.x, at.y, 6), " .PIX ");
}

TEST_F(InputLineTest, ClickPlacesCursor) {
    Line(80, "abcdef");
    Point at = line->MakeGlobal({3, 0});
    input.Add(Event::Mouse(evMouseUp, at, 0));
    Event click = Event::Mouse(evMouseDown, at);
    app.HandleEvent(click);
    EXPECT_EQ(line->CursorAt(), 2u);
    EXPECT_EQ(line->SelectionStart(), line->SelectionEnd());
}

} // namespace
} // namespace platform_test

// The IDE's editor view: padding and trimming, the scrolling margin, page moves, new-line,
// and the error broadcast with its highlight.
#include "ide/editor/editor_window.h"
#include "ide/editor/ide_editor.h"
#include "ide/shared/ide_commands.h"
#include "ide/shared/ide_shell.h"
#include "platform/editor/editor_commands.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using ide::IdeEditor;

class IdeEditorTest : public testing::Test {
protected:
    // A view of 20 columns by 5 rows, without window, scroll bars or indicator.
    IdeEditor editor_{Rect(0, 0, 20, 5), nullptr, nullptr, nullptr, ""};

    void Text(std::string_view text) { ASSERT_TRUE(editor_.SetText(text)); }
    void Lines(int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        Text(text);
    }
    void At(int line, int column) { editor_.MoveCursor(editor_.PosAt(column, line), false); }
    void Key(KeyCode key) {
        Event event = Event::Key(key);
        editor_.HandleEvent(event);
    }
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys)
            Key(key);
    }
    std::string Line(std::size_t line) const {
        const EditBuffer& text = editor_.Buffer();
        std::size_t start = text.PosOfLine(line);
        return text.Text(start, text.LineEnd(start));
    }
    Point Cursor() const {
        return {editor_.CursorColumn(), static_cast<int>(editor_.CursorLine())};
    }
    void GotoError(Point where) {
        Event event = Event::BroadcastAt(ide::cmIdeGotoError, where);
        editor_.HandleEvent(event);
        EXPECT_EQ(event.what, evNothing); // handled: no other view sees it
    }
    // The attribute of each cell of a shown row.
    std::vector<Attribute> RowAttributes(int row) {
        ScreenBuffer buffer(20, 5);
        DrawContext context(buffer, {0, 0}, Rect(0, 0, 20, 5));
        editor_.Draw(context);
        std::vector<Attribute> attributes;
        for (int x = 0; x < 20; ++x)
            attributes.push_back(buffer.At(x, row).attr);
        return attributes;
    }
    static std::vector<Attribute> ErrorRow() {
        return std::vector<Attribute>(20, ide::ErrorLineAttribute);
    }
};

TEST_F(IdeEditorTest, DownOntoAShortLinePadsItAndUpTrimsItAgain) {
    Text("aaaaaaaaaaaaaaaaaaaa\r\nbbbb");
    At(0, 10);
    Key(kbDown);
    EXPECT_EQ(Line(1), "bbbb      ");
    EXPECT_EQ(Cursor(), (Point{10, 1}));
    EXPECT_TRUE(editor_.modified);

    Key(kbUp);
    EXPECT_EQ(Line(1), "bbbb");
    EXPECT_EQ(Cursor(), (Point{10, 0}));

    // Padding and trimming are edits: undone step by step.
    editor_.ExecuteCommand(cmUndo);
    EXPECT_EQ(Line(1), "bbbb      ");
    editor_.ExecuteCommand(cmUndo);
    EXPECT_EQ(Line(1), "bbbb");
}

TEST_F(IdeEditorTest, PaddingReachesTheColumnBehindATab) {
    Text("\tx\r\nab");
    At(0, 8);
    Key(kbDown);
    EXPECT_EQ(Line(1), "ab      ");
    EXPECT_EQ(Cursor(), (Point{8, 1}));
    Key(kbUp); // the line left loses its blanks; the tab line is reached at column 8
    EXPECT_EQ(Line(1), "ab");
    EXPECT_EQ(Cursor(), (Point{8, 0}));
}

TEST_F(IdeEditorTest, RightAtTheEndAppendsABlankLeftAtTheStartStays) {
    Text("ab\r\ncd");
    At(0, 2);
    Keys({kbRight, kbRight});
    EXPECT_EQ(Line(0), "ab  ");
    EXPECT_EQ(Cursor(), (Point{4, 0}));
    EXPECT_EQ(Line(1), "cd");

    At(1, 0);
    Key(kbLeft);
    EXPECT_EQ(Cursor(), (Point{0, 1}));
    At(1, 2);
    Key(kbLeft);
    EXPECT_EQ(Cursor(), (Point{1, 1}));
}

TEST_F(IdeEditorTest, LeavingALineRemovesItsTrailingBlanksAndTabs) {
    Text("abc \t \r\nxyz");
    At(0, 1);
    Key(kbDown);
    EXPECT_EQ(Line(0), "abc");
    EXPECT_EQ(Cursor(), (Point{1, 1}));
}

TEST_F(IdeEditorTest, EnterTrimsBeforeTheCursorAndIndents) {
    struct Case {
        const char* text;
        int column;
        bool autoIndent;
        const char* oldLine;
        const char* newLine;
    };
    const Case cases[] = {
        {"abc   def", 6, false, "abc", "def"},      {"  abc   def", 8, false, "  abc", "def"},
        {"  abc   def", 8, true, "  abc", "  def"}, {"    def", 4, true, "", "    def"},
        {"\t def", 2, true, "", "\t def"},
    };
    for (const Case& c : cases) {
        Text(c.text);
        editor_.autoIndent = c.autoIndent;
        At(0, c.column);
        Key(kbEnter);
        EXPECT_EQ(Line(0), c.oldLine) << c.text;
        EXPECT_EQ(Line(1), c.newLine) << c.text;
        EXPECT_EQ(editor_.CursorLine(), 1u) << c.text;
    }
}

TEST_F(IdeEditorTest, MovingOntoTheFirstOrLastShownRowScrollsByOne) {
    Lines(20);
    Keys({kbDown, kbDown, kbDown});
    EXPECT_EQ(editor_.Delta().y, 0); // line 3 is the row before the last
    Key(kbDown);
    EXPECT_EQ(editor_.Delta().y, 1);
    Keys({kbUp, kbUp});
    EXPECT_EQ(editor_.Delta().y, 1);
    Key(kbUp); // onto the first shown row
    EXPECT_EQ(editor_.Delta().y, 0);
    EXPECT_EQ(Cursor(), (Point{0, 1}));

    // The last line of the text may stand on the last row.
    Key(kbCtrlPgDn);
    EXPECT_EQ(editor_.CursorLine(), 20u);
    EXPECT_EQ(editor_.Delta().y, 16);
}

TEST_F(IdeEditorTest, TheMarginHoldsForColumnsAndForTyping) {
    Text("");
    for (int i = 0; i < 18; ++i)
        Key('x');
    EXPECT_EQ(editor_.Delta().x, 0);
    Key('x');
    EXPECT_EQ(editor_.Delta().x, 1);
    Key(kbHome);
    EXPECT_EQ(editor_.Delta().x, 0);
}

TEST_F(IdeEditorTest, PageMovesTheViewByItsHeightLessOne) {
    Lines(20);
    At(1, 0);
    Key(kbPgDn);
    EXPECT_EQ(editor_.CursorLine(), 5u);
    EXPECT_EQ(editor_.Delta().y, 4);
    Keys({kbPgDn, kbPgDn, kbPgDn, kbPgDn});
    EXPECT_EQ(editor_.CursorLine(), 20u);
    EXPECT_EQ(editor_.Delta().y, 16); // not beyond lines - height
    Key(kbPgUp);
    EXPECT_EQ(editor_.CursorLine(), 16u);
    EXPECT_EQ(editor_.Delta().y, 12);
    Keys({kbPgUp, kbPgUp, kbPgUp, kbPgUp});
    EXPECT_EQ(editor_.CursorLine(), 0u);
    EXPECT_EQ(editor_.Delta().y, 0);
}

TEST_F(IdeEditorTest, ErrorBroadcastMovesPadsAndHighlightsUntilTheNextKey) {
    Lines(20);
    GotoError({3, 12});
    EXPECT_EQ(Cursor(), (Point{3, 12}));
    EXPECT_EQ(editor_.HighlightLine, 12);
    int row = 12 - editor_.Delta().y;
    EXPECT_GT(row, 0);
    EXPECT_LT(row, 4); // one row inside the view
    EXPECT_EQ(RowAttributes(row), ErrorRow());

    Key('q');
    EXPECT_EQ(editor_.HighlightLine, -1);
    EXPECT_NE(RowAttributes(row), ErrorRow());
    EXPECT_EQ(Line(12), "linqe 12");

    GotoError({0, 2});
    Event find = Event::Command(cmSearchAgain); // the search commands keep the highlight
    editor_.HandleEvent(find);
    EXPECT_EQ(editor_.HighlightLine, 2);
    Key(kbDown);
    EXPECT_EQ(editor_.HighlightLine, -1);
}

TEST_F(IdeEditorTest, ErrorBroadcastBeyondTheLastLineStopsThereUnhighlighted) {
    Text("a\r\nb\r\nc");
    GotoError({5, 11});
    EXPECT_EQ(Cursor(), (Point{5, 2}));
    EXPECT_EQ(Line(2), "c    ");
    EXPECT_EQ(editor_.HighlightLine, 11);
    for (int row = 0; row < 5; ++row)
        EXPECT_NE(RowAttributes(row), ErrorRow()) << row;
}

TEST_F(IdeEditorTest, SyntaxColoursLieUnderTheSelectionAndTheErrorLine) {
    Text("L: NOP ;c\r\nX: NOP");
    auto role = [&](WindowColor color) { return editor_.ColorOf(color); };
    std::vector<Attribute> row = RowAttributes(0);
    EXPECT_EQ(row[0], role(WindowColor::SyntaxLabel));
    EXPECT_EQ(row[3], role(WindowColor::SyntaxMnemonic));
    EXPECT_EQ(row[8], role(WindowColor::SyntaxComment));
    EXPECT_EQ(row[12], role(WindowColor::Text)); // behind the line's end

    editor_.SetSelection(editor_.PosAt(3, 0), editor_.PosAt(5, 0));
    row = RowAttributes(0);
    EXPECT_EQ(row[3], role(WindowColor::SelectedText));
    EXPECT_EQ(row[5], role(WindowColor::SyntaxMnemonic));

    GotoError({0, 1});
    EXPECT_EQ(RowAttributes(1), ErrorRow());

    ide::Settings().SyntaxColours = "0";
    row = RowAttributes(0);
    ide::Settings().SyntaxColours = "1";
    EXPECT_EQ(row[0], role(WindowColor::Text));
    EXPECT_EQ(row[5], role(WindowColor::Text));
}

// In its window the editor hears its scroll bars' broadcasts whenever the view scrolls;
// they must not take the wanted column anew in the middle of a move.
class WindowedEditorTest : public testing::Test {
protected:
    ide::EditorWindow window_{Rect(0, 0, 80, 23), ""};
    IdeEditor& editor_ = static_cast<IdeEditor&>(*window_.Editor());

    void Handle(Event event) { window_.HandleEvent(event); }
    // The indicator's line:column.
    std::string Position() const {
        return std::to_string(editor_.CursorLine() + 1) + ":" +
               std::to_string(editor_.CursorColumn() + 1);
    }
};

TEST_F(WindowedEditorTest, AnErrorOffScreenKeepsItsColumn) {
    std::string text;
    for (int i = 0; i < 21; ++i)
        text += "        NOP\r\n";
    text += "        MOVLV 5\r\n";
    for (int i = 0; i < 20; ++i)
        text += "        NOP\r\n";
    ASSERT_TRUE(editor_.SetText(text));
    for (Point error : {Point{14, 21}, Point{14, 34}, Point{8, 18}, Point{3, 1}}) {
        Handle(Event::BroadcastAt(ide::cmIdeGotoError, error));
        EXPECT_EQ(editor_.CursorColumn(), error.x) << error.y;
        EXPECT_EQ(static_cast<int>(editor_.CursorLine()), error.y);
    }
}

TEST_F(WindowedEditorTest, AMoveThatScrollsKeepsThePaddingColumn) {
    std::string text = std::string(20, 'x') + "\r\n";
    for (int i = 0; i < 60; ++i)
        text += "ab\r\n";
    ASSERT_TRUE(editor_.SetText(text));
    for (int i = 0; i < 10; ++i)
        Handle(Event::Key(kbRight));
    EXPECT_EQ(Position(), "1:11");
    Handle(Event::Key(kbPgDn));
    EXPECT_EQ(Position(), "21:11");
    Handle(Event::Key(kbUp));
    EXPECT_EQ(Position(), "20:11");
    Handle(Event::Key(kbDown));
    EXPECT_EQ(Position(), "21:11");
    Handle(Event::Key(kbCtrlPgDn));
    Handle(Event::Key(kbCtrlPgUp));
    EXPECT_EQ(Position(), "1:1");
}

} // namespace

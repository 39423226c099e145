#include "editor_test_support.h"
#include "platform/editor/editor_commands.h"
#include "platform/editor/editor_core.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::Marked;
using testing::MessageLog;
using testing::SetMarked;

struct CommandCase {
    const char* before;
    std::uint16_t command;
    const char* after;
};

class EditorCoreTest : public ::testing::Test {
protected:
    std::string Run(const char* before, std::uint16_t command, bool shift = false) {
        SetMarked(editor, before);
        editor.ExecuteCommand(command, shift);
        return Marked(editor);
    }
    void Type(std::string_view text) {
        for (char c : text)
            editor.TypeChar(c);
    }

    MessageLog log;
    EditorCore editor;
};

TEST_F(EditorCoreTest, Movements) {
    const CommandCase cases[] = {
        {"ab\r\n|cd", cmCharLeft, "ab|\r\ncd"},
        {"|ab", cmCharLeft, "|ab"},
        {"ab|\r\ncd", cmCharRight, "ab\r\n|cd"},
        {"ab|", cmCharRight, "ab|"},
        {"foo bar|", cmWordLeft, "foo |bar"},
        {"foo |bar", cmWordLeft, "|foo bar"},
        {"x\r\n|ab", cmWordLeft, "|x\r\nab"},
        {"|foo bar", cmWordRight, "foo |bar"},
        {"foo b|ar\r\n  baz", cmWordRight, "foo bar\r\n  |baz"},
        {"x\r\nab|cd\r\ny", cmLineStart, "x\r\n|abcd\r\ny"},
        {"x\r\nab|cd\r\ny", cmLineEnd, "x\r\nabcd|\r\ny"},
        {"abcdef\r\nab|c", cmLineUp, "ab|cdef\r\nabc"},
        {"ab|c\r\nx", cmLineUp, "ab|c\r\nx"},
        {"abcd|ef\r\nab", cmLineDown, "abcdef\r\nab|"},
        {"\tx|\r\nabcdefghij", cmLineDown, "\tx\r\nabcdefghi|j"},
        {"abcdefghij|\r\n\tx", cmLineDown, "abcdefghij\r\n\tx|"},
        {"abc|\r\n\tx", cmLineDown, "abc\r\n|\tx"},
        {"ab\r\nc|d", cmTextStart, "|ab\r\ncd"},
        {"a|b\r\ncd", cmTextEnd, "ab\r\ncd|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.before, c.command), c.after) << c.before << " " << c.command;
}

TEST_F(EditorCoreTest, Deletions) {
    const CommandCase cases[] = {
        {"a|bc", cmDelChar, "a|c"},
        {"ab|\r\ncd", cmDelChar, "ab|cd"},
        {"ab|", cmDelChar, "ab|"},
        {"ab\r\n|cd", cmBackSpace, "ab|cd"},
        {"|ab", cmBackSpace, "|ab"},
        {"a^bc|d", cmBackSpace, "a|d"},
        {"a|bc^d", cmDelChar, "a|d"},
        {"|foo bar", cmDelWord, "|bar"},
        {"f|oo   \r\nbar", cmDelWord, "f|\r\nbar"},
        {"foo|\r\nbar", cmDelWord, "foo|bar"},
        {"ab\r\nc|d\r\nef", cmDelLine, "ab\r\n|ef"},
        {"ab\r\nc|d", cmDelLine, "ab\r\n|"},
        {"x\r\nab|cd", cmDelStart, "x\r\n|cd"},
        {"ab|cd\r\nx", cmDelEnd, "ab|\r\nx"},
        {"a^bc|d", cmClear, "a|d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.before, c.command), c.after) << c.before << " " << c.command;
    EXPECT_TRUE(editor.modified);
}

TEST_F(EditorCoreTest, NewLineIndentsLikeTheLineWhenAutoIndentIsOn) {
    EXPECT_EQ(Run("  ab|cd", cmNewLine), "  ab\r\n  |cd");
    EXPECT_EQ(Run("\t x|", cmNewLine), "\t x\r\n\t |");
    EXPECT_EQ(Run(" | ab", cmNewLine), " \r\n | ab");
    editor.ExecuteCommand(cmIndentMode);
    EXPECT_FALSE(editor.autoIndent);
    EXPECT_EQ(Run("  ab|cd", cmNewLine), "  ab\r\n|cd");
}

TEST_F(EditorCoreTest, TypingInsertsOrOverwritesAndReplacesTheSelection) {
    SetMarked(editor, "a|bc\r\nd");
    Type("xy");
    EXPECT_EQ(Marked(editor), "axy|bc\r\nd");
    editor.ExecuteCommand(cmInsMode);
    ASSERT_FALSE(editor.insertMode);
    Type("123"); // the line break is never overwritten
    EXPECT_EQ(Marked(editor), "axy123|\r\nd");
    SetMarked(editor, "a^bc|d");
    Type("Z");
    EXPECT_EQ(Marked(editor), "aZ|d");
}

TEST_F(EditorCoreTest, ShiftOrAStartedSelectionExtendsMovements) {
    EXPECT_EQ(Run("|abc", cmCharRight, true), "^a|bc");
    editor.ExecuteCommand(cmLineEnd, true);
    EXPECT_EQ(Marked(editor), "^abc|");
    editor.ExecuteCommand(cmCharLeft); // without Shift the selection goes
    EXPECT_EQ(Marked(editor), "ab|c");

    SetMarked(editor, "ab|c\r\ndef");
    editor.ExecuteCommand(cmStartSelect);
    editor.ExecuteCommand(cmLineDown);
    editor.ExecuteCommand(cmCharRight);
    EXPECT_EQ(Marked(editor), "ab^c\r\ndef|");
    EXPECT_EQ(editor.SelectedText(), "c\r\ndef");
    editor.ExecuteCommand(cmHideSelect);
    EXPECT_FALSE(editor.HasSelection());
    editor.ExecuteCommand(cmCharLeft);
    EXPECT_EQ(Marked(editor), "abc\r\nde|f");
}

TEST_F(EditorCoreTest, UndoTakesBackEveryStepInTurn) {
    SetMarked(editor, "one|\r\ntwo");
    Type("XY"); // a run of typing is one step
    editor.ExecuteCommand(cmNewLine);
    editor.ExecuteCommand(cmDelLine);
    const char* states[] = {"oneXY\r\n|two", "oneXY\r\n|\r\ntwo", "oneXY|\r\ntwo", "one|\r\ntwo"};
    EXPECT_EQ(Marked(editor), states[0]);
    for (int i = 1; i < 4; ++i) {
        ASSERT_TRUE(editor.CanUndo());
        editor.ExecuteCommand(cmUndo);
        EXPECT_EQ(Marked(editor), states[i]);
    }
    EXPECT_FALSE(editor.CanUndo());
    editor.ExecuteCommand(cmUndo);
    EXPECT_EQ(Marked(editor), states[3]);
}

TEST_F(EditorCoreTest, UndoRestoresAReplacedSelection) {
    SetMarked(editor, "a^bc|d");
    Type("Z");
    editor.ExecuteCommand(cmUndo);
    EXPECT_EQ(Marked(editor), "a^bc|d");
}

TEST_F(EditorCoreTest, WithoutUndoNothingIsKept) {
    editor.undoEnabled = false;
    SetMarked(editor, "a|b");
    Type("x");
    editor.ExecuteCommand(cmDelChar);
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(EditorCoreTest, PagesMoveTheCursorAndTheViewTogether) {
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    editor.SetText(text);
    editor.SetViewSize({10, 5});
    editor.ExecuteCommand(cmPageDown);
    EXPECT_EQ(editor.CursorLine(), 4u);
    EXPECT_EQ(editor.Delta(), (Point{0, 4}));
    editor.ExecuteCommand(cmTextEnd);
    EXPECT_EQ(editor.Delta(), (Point{0, 16})); // the last line at the bottom
    editor.ExecuteCommand(cmPageUp);
    EXPECT_EQ(editor.CursorLine(), 16u);
    EXPECT_EQ(editor.Delta(), (Point{0, 12}));
    editor.MoveCursor(editor.Buffer().PosOfLine(3) + 7, false);
    EXPECT_EQ(editor.Delta(), (Point{0, 3}));
    SetMarked(editor, "0123456789abcdef|");
    EXPECT_EQ(editor.Delta(), (Point{7, 0})); // the cursor on the last column
}

class ClipboardTest : public EditorCoreTest {
protected:
    ClipboardTest() {
        clip.undoEnabled = false;
        Clipboard = &clip;
    }
    EditorCore clip;
};

TEST_F(ClipboardTest, CopyCutPasteAndClearGoThroughTheClipboard) {
    SetMarked(editor, "a^bc|d");
    editor.ExecuteCommand(cmCopy);
    EXPECT_EQ(Marked(clip), "^bc|");
    EXPECT_EQ(Marked(editor), "a^bc|d");
    editor.ExecuteCommand(cmTextEnd);
    editor.ExecuteCommand(cmPaste);
    EXPECT_EQ(Marked(editor), "abcdbc|");

    SetMarked(editor, "|xyz");
    editor.ExecuteCommand(cmCharRight, true);
    editor.ExecuteCommand(cmCut);
    EXPECT_EQ(Marked(editor), "|yz");
    EXPECT_EQ(Marked(clip), "^x|"); // in place of the clipboard's selection
    editor.ExecuteCommand(cmTextEnd);
    editor.ExecuteCommand(cmPaste);
    EXPECT_EQ(Marked(editor), "yzx|");
    editor.ExecuteCommand(cmUndo);
    EXPECT_EQ(Marked(editor), "yz|");
}

TEST_F(ClipboardTest, NothingHappensWithoutASelection) {
    SetMarked(editor, "ab|c");
    editor.ExecuteCommand(cmCut);
    editor.ExecuteCommand(cmCopy);
    editor.ExecuteCommand(cmPaste);
    EXPECT_EQ(Marked(editor), "ab|c");
    EXPECT_EQ(clip.Buffer().Size(), 0u);
    EXPECT_FALSE(editor.modified);
}

TEST_F(ClipboardTest, CutKeepsTheTextWhenTheClipboardIsFull) {
    clip.SetText(std::string(EditBuffer::MaxSize - 1, 'x'));
    SetMarked(editor, "^ab|c");
    editor.ExecuteCommand(cmCut);
    EXPECT_EQ(Marked(editor), "^ab|c");
    EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edOutOfMemory});
}

TEST_F(ClipboardTest, APasteThatDoesNotFitKeepsTheSelection) {
    clip.SetText("0123456789");
    clip.SetSelection(0, 10);
    std::string text(EditBuffer::MaxSize - 5, 'x');
    editor.SetText(text);
    editor.SetSelection(0, 4);
    editor.ExecuteCommand(cmPaste);
    EXPECT_EQ(editor.Buffer().Size(), text.size());
    EXPECT_EQ(editor.SelEnd() - editor.SelStart(), 4u);
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edOutOfMemory});
    editor.SetSelection(0, 5);
    editor.ExecuteCommand(cmPaste); // fits exactly
    EXPECT_EQ(editor.Buffer().Size(), EditBuffer::MaxSize);
}

TEST_F(EditorCoreTest, InsertingBeyondTheLimitIsReportedAndChangesNothing) {
    editor.SetText(std::string(EditBuffer::MaxSize, 'x'));
    editor.TypeChar('y');
    editor.ExecuteCommand(cmNewLine);
    EXPECT_EQ(editor.Buffer().Size(), EditBuffer::MaxSize);
    EXPECT_EQ(log.Codes(), (std::vector<std::uint16_t>{edOutOfMemory, edOutOfMemory}));
    EXPECT_FALSE(editor.CanUndo());
}

class SearchTest : public EditorCoreTest {};

TEST_F(SearchTest, FindHonoursCaseAndWholeWords) {
    struct Case {
        const char* find;
        std::uint16_t options;
        const char* after;
    };
    const Case cases[] = {
        {"ab", 0, "x ^AB| ab abc"},
        {"ab", efCaseSensitive, "x AB ^ab| abc"},
        {"abc", efWholeWordsOnly, "x AB ab ^abc|"},
        {"b", efWholeWordsOnly, "|x AB ab abc"},
        {"\x84", 0, "|x AB ab abc"},
    };
    for (const auto& c : cases) {
        log.find = {c.find, c.options};
        EXPECT_EQ(Run("|x AB ab abc", cmFind), c.after) << c.find << " " << c.options;
    }
    // Umlauts fold too: Ä finds ä.
    log.find = {"\x8E", 0};
    EXPECT_EQ(Run("|a\x84", cmFind), "a^\x84|");
    EXPECT_EQ(log.Codes(),
              (std::vector<std::uint16_t>{edFind, edFind, edFind, edFind, edSearchFailed, edFind,
                                          edSearchFailed, edFind}));
}

TEST_F(SearchTest, SearchAgainGoesOnAndTheLastTextIsOfferedAgain) {
    log.find = {"ab", 0};
    EXPECT_EQ(Run("|ab ab ab", cmFind), "^ab| ab ab");
    editor.ExecuteCommand(cmSearchAgain);
    editor.ExecuteCommand(cmSearchAgain);
    EXPECT_EQ(Marked(editor), "ab ab ^ab|");
    editor.ExecuteCommand(cmSearchAgain);
    EXPECT_EQ(log.Codes(), (std::vector<std::uint16_t>{edFind, edSearchFailed}));
    EXPECT_EQ(Marked(editor), "ab ab ^ab|");
    editor.ExecuteCommand(cmFind);
    EXPECT_EQ(log.asked[2].text, "ab"); // offered again
    EXPECT_EQ(EditorFlags, efPromptOnReplace | efBackupFiles);
}

TEST_F(SearchTest, ACancelledFindChangesNothing) {
    log.answers = {cmCancel};
    log.find = {"ab", efCaseSensitive};
    EXPECT_EQ(Run("|ab", cmFind), "|ab");
    EXPECT_EQ(FindText, "");
    EXPECT_EQ(EditorFlags, efPromptOnReplace | efBackupFiles);
}

TEST_F(SearchTest, ReplaceAsksBeforeEachReplacement) {
    // Yes, no, then cancel: the third match stays, the fourth is never reached.
    log.replace = {"a", "XY", efPromptOnReplace | efReplaceAll};
    log.answers = {cmOK, cmYes, cmNo, cmCancel};
    EXPECT_EQ(Run("|a.a.a.a", cmReplace), "XY.a.^a|.a");
    EXPECT_EQ(log.Codes(), (std::vector<std::uint16_t>{edReplace, edReplacePrompt, edReplacePrompt,
                                                       edReplacePrompt}));
    EXPECT_EQ(log.asked[1].where, (Point{1, 0})); // the cursor, behind the match
    EXPECT_EQ(log.asked[2].where, (Point{4, 0}));
    editor.ExecuteCommand(cmUndo);
    EXPECT_EQ(Marked(editor), "|a.a.a.a");
}

TEST_F(SearchTest, ReplaceAllWithoutPromptAndReplaceOnce) {
    log.replace = {"ab", "abab", efReplaceAll};
    EXPECT_EQ(Run("|ab ab\r\nab", cmReplace), "abab abab\r\nabab|");
    EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edReplace});
    EXPECT_EQ(ReplaceText, "abab");
    log.replace = {"ab", "", 0};
    EXPECT_EQ(Run("x|ab ab", cmReplace), "x| ab");
    editor.ExecuteCommand(cmSearchAgain); // repeats the replacement
    EXPECT_EQ(Marked(editor), "x |");
    EXPECT_EQ(EditorFlags & 0x000F, 0);
    EXPECT_EQ(EditorFlags & efBackupFiles, efBackupFiles);
}

// Records what it is told and what the text was when it was told.
class TellingEditor : public EditorCore {
public:
    std::vector<unsigned> told;
    std::vector<std::string> shown;

protected:
    void Changed(unsigned what) override {
        told.push_back(what);
        shown.push_back(Marked(*this));
    }
};

TEST_F(SearchTest, AReplaceAllTellsItsChangesOnceAndAPromptSeesTheMatch) {
    TellingEditor telling;
    SetMarked(telling, "|a.a.a.a.a.a");
    telling.told.clear();
    telling.shown.clear();
    log.replace = {"a", "b", efReplaceAll};
    telling.ExecuteCommand(cmReplace);
    EXPECT_EQ(Marked(telling), "b.b.b.b.b.b|");
    ASSERT_EQ(telling.told.size(), 1u);
    EXPECT_EQ(telling.told[0] & (ecText | ecCursor), ecText | ecCursor);

    // Asked about a match, the user sees it selected, and what was replaced before it.
    SetMarked(telling, "|a.a");
    telling.told.clear();
    telling.shown.clear();
    log.replace = {"a", "b", efReplaceAll | efPromptOnReplace};
    log.answers = {cmOK, cmYes, cmYes};
    telling.ExecuteCommand(cmReplace);
    EXPECT_EQ(telling.shown, (std::vector<std::string>{"^a|.a", "b.^a|", "b.b|"}));
}

} // namespace
} // namespace platform

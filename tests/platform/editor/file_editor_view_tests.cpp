#include "editor_test_support.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/editor/edit_window.h"
#include "platform/editor/editor_commands.h"
#include "platform/editor/file_editor.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "platform/views/application.h"
#include "platform/views/scroll_bar.h"
#include "tests/support/screen_text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::Marked;
using testing::MessageLog;
using testing::SetMarked;

// A 40 x 12 screen with one editor window over all of it: the text starts at (1, 1)
// and shows 38 columns and 10 rows.
class EditorViewTest : public ::testing::Test {
protected:
    EditorViewTest() { app.InitViews(); }

    EditWindow& Open(const std::string& name = "") {
        window = app.GetDesktop()->Insert(
            std::make_unique<EditWindow>(app.GetDesktop()->Extent(), name));
        return *window;
    }
    FileEditor& Editor() { return *window->Editor(); }
    void Send(Event event) { app.HandleEvent(event); }
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys)
            Send(Event::Key(key));
    }
    void Type(const std::string& text) {
        for (char c : text)
            Send(Event::Key(CharKey(c)));
    }
    ScrollBar* Bar(bool vertical) {
        for (View* child : window->Children())
            if (auto* bar = dynamic_cast<ScrollBar*>(child); bar && bar->IsVertical() == vertical)
                return bar;
        return nullptr;
    }

    MessageLog log;
    MemoryScreen screen{{40, 12}};
    ScriptedInput input;
    Application app{screen, input};
    EditWindow* window = nullptr;
};

TEST_F(EditorViewTest, DrawsTabsTheSelectionAndTheCursor) {
    Open();
    SetMarked(Editor(), "a\tb^\r\nline| two");
    app.Redraw();
    EXPECT_EQ(screen.TextAt(1, 1, 12), "a       b   ");
    EXPECT_EQ(screen.TextAt(1, 2, 10), "line two  ");
    Attribute normal = ColorOf(WindowScheme::Blue, WindowColor::Text);
    Attribute selected = ColorOf(WindowScheme::Blue, WindowColor::SelectedText);
    ASSERT_NE(normal, selected);
    EXPECT_EQ(screen.AttrAt(9, 1), normal);
    EXPECT_EQ(screen.AttrAt(1, 2), selected);
    EXPECT_EQ(screen.AttrAt(4, 2), selected);
    EXPECT_EQ(screen.AttrAt(5, 2), normal);
    EXPECT_EQ(screen.CursorPos(), (Point{5, 2}));
    EXPECT_EQ(screen.CursorShapeNow(), CursorShape::Underline);
    Keys({kbIns});
    app.Redraw();
    EXPECT_EQ(screen.CursorShapeNow(), CursorShape::Block);
    Editor().showBlanks = true;
    app.Redraw();
    EXPECT_EQ(screen.CharAt(5, 2), FileEditor::BlankDot);
    EXPECT_EQ(screen.CharAt(2, 1), ' '); // a tab is no blank
}

TEST_F(EditorViewTest, DrawsFromTheFirstShownColumnAndLine) {
    Open();
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += std::string(2 * i, '-') + std::to_string(i) + "\r\n";
    Editor().SetText(text);
    Keys({kbCtrlPgDn}); // the empty last line, at the bottom
    Keys({kbUp, kbEnd});
    app.Redraw();
    EXPECT_EQ(Editor().Delta(), (Point{23, 21}));
    EXPECT_EQ(screen.TextAt(1, 9, 38), std::string(35, '-') + "29 ");
    EXPECT_EQ(screen.TextAt(1, 1, 21), std::string(19, '-') + "21");
    EXPECT_EQ(Bar(true)->Value(), 21);
    EXPECT_EQ(Bar(false)->Value(), 23);
    // The bars scroll the text back.
    Bar(true)->SetValue(4);
    Bar(false)->SetValue(0);
    EXPECT_EQ(Editor().Delta(), (Point{0, 4}));
    Send([] {
        Event wheel = Event::Mouse(evMouseWheel, {10, 5}, 0);
        wheel.mouse.wheel = mwDown;
        return wheel;
    }());
    EXPECT_EQ(Editor().Delta(), (Point{0, 7}));
}

TEST_F(EditorViewTest, KeysReachTheEditorThroughTheMapAndThePrefixes) {
    struct Case {
        const char* before;
        std::vector<Event> keys;
        const char* after;
    };
    const KeyCode ctrlQ = CtrlLetterKey('Q');
    const KeyCode ctrlK = CtrlLetterKey('K');
    const std::vector<Case> cases = {
        {"ab|cd", {Event::Key(CharKey('x')), Event::Key(kbTab)}, "abx\t|cd"},
        {"ab|cd", {Event::Key(ctrlQ), Event::Key(CharKey('d'))}, "abcd|"},
        {"ab|cd", {Event::Key(ctrlQ), Event::Key(CharKey('D'))}, "abcd|"},
        {"ab|cd", {Event::Key(ctrlQ), Event::Key(CtrlLetterKey('S'))}, "|abcd"},
        {"ab|cd", {Event::Key(ctrlQ), Event::Key(CharKey('y'))}, "ab|"},
        // An unknown key after a prefix is eaten, the next one counts again.
        {"ab|cd",
         {Event::Key(ctrlK), Event::Key(CharKey('x')), Event::Key(CharKey('y'))},
         "aby|cd"},
        {"ab|cd", {Event::Key(kbRight, kbLeftShift), Event::Key(kbRight, kbRightShift)}, "ab^cd|"},
        {"ab|cd", {Event::Key(ctrlK), Event::Key(CharKey('b')), Event::Key(kbEnd)}, "ab^cd|"},
        {"a^bc|d", {Event::Key(ctrlK), Event::Key(CtrlLetterKey('H'))}, "abc|d"},
        {"ab|cd", {Event::Key(kbEnter), Event::Key(kbBack), Event::Key(kbDel)}, "ab|d"},
        {"ab|cd", {Event::Key(kbCtrlBack), Event::Key(kbAltX)}, "ab|cd"},
    };
    Open();
    for (const auto& c : cases) {
        SetMarked(Editor(), c.before);
        for (const Event& key : c.keys)
            Send(key);
        EXPECT_EQ(Marked(Editor()), c.after) << c.before << " " << c.keys.size();
    }
}

TEST_F(EditorViewTest, MouseClickPlacesTheCursorAndDragSelects) {
    Open();
    Editor().SetText("first line\r\nsecond\r\nthird line");
    // Each click ends with the button's release.
    input.Add(Event::Mouse(evMouseUp, {4, 2}));
    Send(Event::Mouse(evMouseDown, {4, 2}));
    EXPECT_EQ(Marked(Editor()), "first line\r\nsec|ond\r\nthird line");
    input.Add(Event::Mouse(evMouseUp, {30, 1}));
    Send(Event::Mouse(evMouseDown, {30, 1})); // beyond the end: the line's end
    EXPECT_EQ(Marked(Editor()), "first line|\r\nsecond\r\nthird line");
    input.Add(Event::Mouse(evMouseMove, {5, 2}));
    input.Add(Event::Mouse(evMouseMove, {7, 3}));
    input.Add(Event::Mouse(evMouseUp, {7, 3}));
    Send(Event::Mouse(evMouseDown, {3, 1}));
    EXPECT_EQ(Marked(Editor()), "fi^rst line\r\nsecond\r\nthird |line");
}

TEST_F(EditorViewTest, TitleAndIndicator) {
    fs::path dir = fs::temp_directory_path() / ("editor_view_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string name = (dir / "Prog.PIC").string();
    Open(name);
    EXPECT_EQ(window->Title(), name);
    Type("ab");
    Keys({kbEnter});
    Type("c");
    app.Redraw();
    // The mark of a modified text, and the colon in a fixed place.
    EXPECT_EQ(test_support::ScreenText(screen, 2, 11, 14), "☼═════ 2:2 ═══");
    log.saveAsName = (dir / "Other.pic").string();
    Send(Event::Command(cmSaveAs));
    EXPECT_EQ(window->Title(), log.saveAsName);
    app.Redraw();
    EXPECT_EQ(screen.CharAt(2, 11), 0xCD);
    std::string utf8 = (dir / "Utf8.pic").string();
    std::ofstream(utf8, std::ios::binary) << "; \xC3\xA4";
    Open(utf8);
    EXPECT_EQ(window->Title(), utf8 + " (UTF-8)");
    fs::remove_all(dir);

    Open();
    EXPECT_EQ(window->Title(), "Untitled");
    Editor().BecomeClipboard();
    EXPECT_EQ(window->Title(), "Clipboard");
    EXPECT_FALSE(Editor().undoEnabled);
}

TEST_F(EditorViewTest, TheFocusedEditorEnablesItsCommands) {
    auto enabled = [](std::initializer_list<std::uint16_t> commands) {
        std::vector<bool> states;
        for (auto command : commands)
            states.push_back(CommandEnabled(command));
        return states;
    };
    EditWindow& clipWindow = Open();
    FileEditor* clip = clipWindow.Editor();
    clip->BecomeClipboard();
    clipWindow.Hide();
    Open();
    using V = std::vector<bool>;
    const std::initializer_list<std::uint16_t> all = {cmCut,     cmCopy,       cmPaste,  cmUndo,
                                                      cmClear,   cmSave,       cmSaveAs, cmFind,
                                                      cmReplace, cmSearchAgain};
    EXPECT_EQ(enabled(all), (V{false, false, false, false, false, true, true, true, true, true}));
    Type("abc");
    Keys({kbHome});
    Send(Event::Key(kbRight, kbLeftShift));
    EXPECT_EQ(enabled(all), (V{true, true, false, true, true, true, true, true, true, true}));
    Keys({kbCtrlIns});
    EXPECT_TRUE(CommandEnabled(cmPaste));
    Keys({kbEnd}); // the selection goes, the clipboard's stays
    EXPECT_EQ(enabled({cmCut, cmCopy, cmPaste, cmClear}), (V{false, false, true, false}));
    Send(Event::Command(cmUndo));
    EXPECT_FALSE(CommandEnabled(cmUndo));

    // The clipboard itself cuts, copies and pastes nothing.
    clipWindow.Show();
    clipWindow.Focus();
    EXPECT_EQ(enabled({cmCut, cmCopy, cmPaste, cmClear}), (V{false, false, false, true}));
    clipWindow.Close(); // only hides
    EXPECT_TRUE(app.GetDesktop()->Contains(&clipWindow));
    EXPECT_FALSE(clipWindow.IsVisible());

    window->Focus();
    log.answers = {cmNo};
    Send(Event::Command(cmClose));
    EXPECT_EQ(enabled(all), V(10, false));
}

TEST_F(EditorViewTest, ClosingAModifiedTextAsks) {
    fs::path dir = fs::temp_directory_path() / ("editor_close_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string name = (dir / "Q.PIC").string();
    Open(name);
    Type("x");
    log.answers = {cmCancel};
    Send(Event::Command(cmClose));
    EXPECT_TRUE(app.GetDesktop()->Contains(window));
    log.answers = {cmYes};
    Send(Event::Command(cmClose));
    EXPECT_FALSE(app.GetDesktop()->Contains(window));
    std::ifstream in(name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
    EXPECT_EQ(log.Codes(), (std::vector<std::uint16_t>{edSaveModify, edSaveModify}));

    // Quitting asks every modified editor; a failing save keeps the program.
    Open((dir / "missing" / "R.PIC").string());
    Type("y");
    log.answers = {cmYes};
    EXPECT_FALSE(app.Valid(cmQuit));
    log.answers = {cmNo};
    EXPECT_TRUE(app.Valid(cmQuit));
    fs::remove_all(dir);
}

TEST_F(EditorViewTest, AnEditorThatCouldNotLoadIsNotValid) {
    fs::path dir = fs::temp_directory_path() / ("editor_valid_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub.pic");
    auto bad = app.ValidView(
        std::make_unique<EditWindow>(app.GetDesktop()->Extent(), (dir / "sub.pic").string()));
    EXPECT_EQ(bad, nullptr);
    EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edReadError});
    auto good = app.ValidView(
        std::make_unique<EditWindow>(app.GetDesktop()->Extent(), (dir / "new.pic").string()));
    EXPECT_NE(good, nullptr);
    fs::remove_all(dir);
}

} // namespace
} // namespace platform

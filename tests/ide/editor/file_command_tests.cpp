// Open, new, save, change directory and the clipboard window, through the IDE's commands.
#include "ide/shared/ide_commands.h"
#include "tests/ide/app/shell_fixture.h"

namespace {

using namespace platform;
using shell_test::ShellFixture;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

class FileCommandTest : public ShellFixture {
protected:
    void Open(const std::string& name) {
        input_.AddKeys({kbF3});
        input_.AddText(name);
        input_.AddKeys({kbEnter});
    }
    ide::EditorWindow* Front() const { return Windows().front(); }
    std::string TextOf(const ide::EditorWindow* window) const {
        return window->Editor()->Buffer().Text();
    }
};

TEST_F(FileCommandTest, OpenShowsTheFileOverTheDesktopAndSaveKeepsABackup) {
    WriteFileBytes(work_ / "Prog.PIC", "old\r\n");
    Open("Prog.PIC");
    input_.AddProbe([&] {
        ide::EditorWindow* window = Front();
        EXPECT_EQ(window->Title(), (work_ / "Prog.PIC").string());
        EXPECT_EQ(window->Bounds(), app_->GetDesktop()->Extent());
        EXPECT_EQ(app_->GetDesktop()->Current(), window);
        EXPECT_EQ(TextOf(window), "old\r\n");
    });
    input_.AddText("x");
    input_.AddKeys({kbF2});
    input_.AddProbe([&] {
        EXPECT_EQ(ReadFileBytes(work_ / "Prog.PIC"), "xold\r\n");
        EXPECT_EQ(ReadFileBytes(work_ / "Prog.BAK"), "old\r\n");
        EXPECT_FALSE(Front()->Editor()->modified);
    });
    Run();
}

// The IDE's Enter trims and indents; the line end it inserts is still the file's own.
TEST_F(FileCommandTest, EnterInAnLfFileWritesLf) {
    WriteFileBytes(work_ / "lf.pic", "    ab  \n");
    Open("lf.pic");
    input_.AddKeys({kbEnd, kbEnter});
    input_.AddText("c");
    input_.AddKeys({kbF2});
    Run();
    EXPECT_EQ(ReadFileBytes(work_ / "lf.pic"), "    ab\n    c\n");
}

TEST_F(FileCommandTest, AMissingFileGivesAnEmptyWindowThatSavingCreates) {
    Open("New.pic");
    input_.AddProbe([&] {
        EXPECT_EQ(Front()->Title(), (work_ / "New.pic").string());
        EXPECT_EQ(TextOf(Front()), "");
        EXPECT_FALSE(std::filesystem::exists(work_ / "New.pic"));
    });
    input_.AddText("a");
    input_.AddKeys({kbF2});
    Run();
    EXPECT_EQ(ReadFileBytes(work_ / "New.pic"), "a");
    EXPECT_FALSE(std::filesystem::exists(work_ / "New.BAK"));
}

TEST_F(FileCommandTest, TheSameFileTwiceGivesTwoIndependentWindows) {
    WriteFileBytes(work_ / "a.pic", "text");
    Open("a.pic");
    Open("a.pic");
    input_.AddText("x");
    input_.AddProbe([&] {
        auto windows = Windows();
        ASSERT_EQ(windows.size(), 3u); // and the hidden clipboard
        EXPECT_EQ(TextOf(windows[0]), "xtext");
        EXPECT_EQ(TextOf(windows[1]), "text");
    });
    Run();
}

TEST_F(FileCommandTest, NewGivesAnUntitledWindowOverTheDesktop) {
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.AddProbe([&] {
        EXPECT_EQ(Front()->Title(), "Untitled");
        EXPECT_EQ(Front()->Bounds(), app_->GetDesktop()->Extent());
        EXPECT_EQ(app_->GetDesktop()->Current(), Front());
    });
    Run();
}

TEST_F(FileCommandTest, ClosingTheClipboardHidesItAndShowClipboardBringsItBack) {
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.AddText("hello");
    input_.Add(Event::Key(kbHome, kbLeftShift));
    input_.AddKeys({kbCtrlIns});
    input_.Add(Event::Command(ide::cmIdeClipboard));
    input_.AddProbe([&] {
        EXPECT_EQ(Front(), app_->ClipboardWindow);
        EXPECT_TRUE(Front()->IsVisible());
        EXPECT_EQ(app_->GetDesktop()->Current(), Front());
        EXPECT_EQ(TextOf(Front()), "hello");
        EXPECT_TRUE(Shows("Clipboard"));
    });
    input_.AddKeys({kbAltF3});
    input_.AddProbe([&] {
        EXPECT_FALSE(app_->ClipboardWindow->IsVisible());
        EXPECT_EQ(Windows().size(), 2u);
        EXPECT_EQ(static_cast<ide::EditorWindow*>(app_->GetDesktop()->Current())->Title(),
                  "Untitled");
    });
    input_.Add(Event::Command(ide::cmIdeClipboard));
    input_.AddProbe([&] {
        EXPECT_TRUE(app_->ClipboardWindow->IsVisible());
        EXPECT_EQ(TextOf(app_->ClipboardWindow), "hello");
    });
    Run();
}

TEST_F(FileCommandTest, ChangeDirMovesWhereRelativeNamesAreFound) {
    std::filesystem::create_directory(work_ / "sub");
    WriteFileBytes(work_ / "sub" / "in.pic", "sub text");
    input_.Add(Event::Command(ide::cmIdeChangeDir));
    input_.AddText((work_ / "sub").string());
    input_.AddKeys({kbEnter});
    input_.AddProbe([&] { EXPECT_EQ(std::filesystem::current_path(), work_ / "sub"); });
    Open("in.pic");
    input_.AddProbe([&] { EXPECT_EQ(TextOf(Front()), "sub text"); });
    Run();
}

TEST_F(FileCommandTest, AClickTrimsTheLineItLeavesButPadsNothing) {
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.AddProbe([&] {
        ide::IdeEditor* editor = Front()->Editor();
        editor->SetText("abc   \r\nxyz");
        editor->MoveCursor(6, false);
    });
    // The editor's (0, 0) is screen (1, 2): below the menu bar, inside the frame.
    Point beyondLine1{1 + 10, 2 + 1};
    input_.AddClick(beyondLine1);
    input_.AddProbe([&] {
        ide::IdeEditor* editor = Front()->Editor();
        EXPECT_EQ(editor->Buffer().Text(), "abc\r\nxyz");
        EXPECT_EQ(editor->CursorLine(), 1u);
        EXPECT_EQ(editor->CursorColumn(), 3);
    });
    Run();
}

} // namespace

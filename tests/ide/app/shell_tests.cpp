// The shell: start-up, menus and status line, enabling of F9 and Alt-F8, dispatch, idle.
#include "ide/calc/calculator_dialog.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/command_set.h"
#include "platform/editor/editor_shared.h"
#include "tests/ide/app/shell_fixture.h"
#include "tests/support/screen_text.h"

#include <sstream>

namespace {

using namespace platform;
using common::operator""_cp437;
using shell_test::ShellFixture;
using test_support::ReadFileBytes;

constexpr std::uint16_t EditingCommands[] = {cmCut,  cmCopy,   cmPaste, cmUndo,    cmClear,
                                             cmSave, cmSaveAs, cmFind,  cmReplace, cmSearchAgain};

TEST_F(ShellFixture, StartsWithSettingsLoadedCommandsGreyedAndTheClipboardHidden) {
    EXPECT_EQ(ReadFileBytes(work_ / "ZORBIN.CFG"),
              "[main]\r\n[prommer]BRENZO.EXE\r\n[prommerparm]%p%f.HEX\r\n[asmextension].PIC\r\n"
              "[videospezimod]79 4 4 VGA 132x60\r\n");
    EXPECT_EQ(ide::Settings().SpecialMode, 79);
    EXPECT_EQ(ide::Settings().MouseDeltaX, 4);
    EXPECT_EQ(ide::Settings().MouseDeltaY, 4);
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);

    for (std::uint16_t command : EditingCommands)
        EXPECT_FALSE(CommandEnabled(command)) << command;
    EXPECT_FALSE(CommandEnabled(ide::cmIdeAssemble));
    EXPECT_FALSE(CommandEnabled(ide::cmIdeRunProgrammer));
    EXPECT_TRUE(CommandEnabled(ide::cmIdePrintList));
    EXPECT_TRUE(CommandEnabled(ide::cmIdeOpen));

    auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], app_->ClipboardWindow);
    EXPECT_FALSE(windows[0]->IsVisible());
    EXPECT_EQ(windows[0]->Title(), "Clipboard");
    EXPECT_EQ(platform::Clipboard, windows[0]->Editor());
    EXPECT_FALSE(windows[0]->Editor()->undoEnabled);
    EXPECT_EQ(app_->GetDesktop()->Current(), nullptr);

    input_.AddProbe([&] {
        const std::string menuBar = test_support::ScreenText(screen_, 0, 0, 80);
        EXPECT_TRUE(menuBar.starts_with("  ≡  File  Edit  Search  Assemble  Debug  Windows"))
            << menuBar;
        std::string status = Row(24);
        // The items are wider than 80 columns with two blanks between them: the gaps shrink.
        EXPECT_EQ(status, " F2 Save F3 Open AltF3 Close F5 Zoom F6 Next AltF8 Brenzo F9 Assemble  "
                          "F10 Menu ");
        // F9 and F2 greyed, F3 not.
        int f9 = static_cast<int>(status.find("F9 Assemble"));
        int f3 = static_cast<int>(status.find("F3 Open"));
        int f2 = static_cast<int>(status.find("F2 Save"));
        EXPECT_EQ(screen_.AttrAt(f9 + 3, 24), screen_.AttrAt(f2 + 3, 24));
        EXPECT_NE(screen_.AttrAt(f9 + 3, 24), screen_.AttrAt(f3 + 3, 24));
    });
    Run();
}

// The rows of the open drop-down: item texts with their keys, blanks collapsed; "-" for a
// separator.
std::vector<std::string> DropDownRows(const MemoryScreen& screen) {
    std::vector<std::string> rows;
    for (int y = 2; y < screen.Size().y; ++y) {
        std::string row = screen.RowText(y);
        std::size_t left = row.find_first_of("\xB3\xC3");
        if (left == std::string::npos) break;
        if (row[left] == '\xC3') {
            rows.push_back("-");
            continue;
        }
        std::istringstream words(row.substr(left + 1, row.find('\xB3', left + 1) - left - 1));
        std::string line;
        for (std::string word; words >> word;)
            line += (line.empty() ? "" : " ") + word;
        rows.push_back(line);
    }
    return rows;
}

TEST_F(ShellFixture, MenuBarHasItsSevenSubmenusWithEveryItemKeyAndSeparator) {
    const std::vector<std::vector<std::string>> expected = {
        {"Video 80 x 25 F7", "Video high Alt-F7", "Video Spezial Shift-F7", "-",
         std::string("Über ZORBIN..."_cp437)},
        {"Open... F3", "New", "Save F2", "Save as...", "-", "Change dir...", "DOS shell",
         "Exit Alt-X"},
        {"Undo", "-", "Cut Shift-Del", "Copy Ctrl-Ins", "Paste Shift-Ins", "Show clipboard", "-",
         "Clear Ctrl-Del"},
        {"Find...", "Replace...", "Search again"},
        {"Assemble F9", "Print Alt-P", "-", "Brenzo (ext) Alt-F8", "-", "Options"},
        {"Run Ctrl-F9", "Step over F8", "Step into Shift-F8", "Run to cursor F4",
         "Toggle breakpoint Ctrl-F8", "Reset Ctrl-F2", "-", "Registers", "RAM", "Pins", "Watches",
         "-", "Options...", "Stop debugging"},
        {"Size/move Ctrl-F5", "Zoom F5", "Tile", "Cascade", "Next F6", "Previous Shift-F6",
         "Close Alt-F3", "-", "Calculator Alt-C"},
    };
    input_.AddKeys({kbF10, kbEnter});
    for (const auto& rows : expected) {
        input_.AddProbe([&] { EXPECT_EQ(DropDownRows(screen_), rows); });
        input_.AddKeys({kbRight});
    }
    input_.AddKeys({kbEsc, kbEsc});
    Run();
}

TEST_F(ShellFixture, HiddenStatusKeysWork) {
    input_.AddKeys({kbAltP}); // no window: nothing to print, no message
    input_.AddProbe([&] {
        EXPECT_FALSE(Shows("Dieses Kommando"));
        EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    });
    input_.AddKeys({kbF1});
    input_.AddProbe([&] { EXPECT_TRUE(Shows("Editor-Kommandos")); });
    input_.AddKeys({kbEsc, kbAltC});
    input_.AddProbe([&] {
        EXPECT_NE(dynamic_cast<ide::calc::CalculatorDialog*>(app_->GetDesktop()->Current()),
                  nullptr);
    });
    Run();
}

TEST_F(ShellFixture, F9AndAltF8FollowOpenNewAndTheLastWindowClosing) {
    auto expect = [&](bool assemble, bool programmer) {
        input_.AddProbe([=] {
            EXPECT_EQ(CommandEnabled(ide::cmIdeAssemble), assemble);
            EXPECT_EQ(CommandEnabled(ide::cmIdeRunProgrammer), programmer);
            EXPECT_TRUE(CommandEnabled(ide::cmIdePrintList));
        });
    };
    input_.Add(Event::Command(ide::cmIdeNew));
    expect(true, false);
    input_.AddProbe([] { EnableCommand(ide::cmIdeRunProgrammer); }); // as after a good F9
    input_.Add(Event::Command(ide::cmIdeOpen));
    input_.AddKeys({kbEsc}); // cancelled: Alt-F8 is disabled all the same
    expect(true, false);
    input_.AddProbe([] {
        DisableCommand(ide::cmIdeAssemble);
        EnableCommand(ide::cmIdeRunProgrammer);
    });
    input_.Add(Event::Command(ide::cmIdeOpen));
    input_.AddText("a.pic");
    input_.AddKeys({kbEnter});
    expect(true, false);
    input_.AddProbe([] { EnableCommand(ide::cmIdeRunProgrammer); });
    input_.AddKeys({kbAltF3});
    expect(true, true); // a window is left
    input_.AddKeys({kbAltF3});
    expect(false, false);
    Run();
}

TEST_F(ShellFixture, TileAndCascadeCoverTheDesktop) {
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.Add(Event::Command(cmTile));
    input_.AddProbe([&] {
        auto windows = Windows();
        EXPECT_EQ(windows[0]->Bounds(), Rect(0, 0, 40, 23));
        EXPECT_EQ(windows[1]->Bounds(), Rect(40, 0, 80, 23));
    });
    input_.Add(Event::Command(cmCascade));
    input_.AddProbe([&] {
        auto windows = Windows();
        EXPECT_EQ(windows[1]->Bounds(), Rect(0, 0, 80, 23));
        EXPECT_EQ(windows[0]->Bounds(), Rect(1, 1, 80, 23));
    });
    Run();
}

TEST_F(ShellFixture, TableCommandsAreHandledOthersAreNot) {
    Event tile = Event::Command(cmTile);
    app_->HandleEvent(tile);
    EXPECT_EQ(tile.what, evNothing);
    Event other = Event::Command(999);
    app_->HandleEvent(other);
    EXPECT_EQ(other.what, evCommand);
}

TEST_F(ShellFixture, AnyNumberOfCalculators) {
    input_.AddKeys({kbAltC, kbAltC});
    input_.AddProbe([&] {
        int calculators = 0;
        for (View* view : app_->GetDesktop()->Children())
            calculators += dynamic_cast<ide::calc::CalculatorDialog*>(view) != nullptr;
        EXPECT_EQ(calculators, 2);
    });
    Run();
}

TEST_F(ShellFixture, F9OnAnUntitledWindowCannotBeApplied) {
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.AddKeys({kbF9});
    input_.AddProbe([&] {
        EXPECT_TRUE(Shows("Dieses Kommando kann nicht auf"));
        EXPECT_TRUE(Shows("Untitled angewendet werden"));
    });
    input_.AddKeys({kbEnter});
    input_.AddProbe([&] { EXPECT_EQ(app_->ResultState, ide::ResultState::None); });
    Run();
}

TEST_F(ShellFixture, F9WithACalculatorFocusedDoesNothing) {
    input_.Add(Event::Command(ide::cmIdeNew));
    input_.AddKeys({kbAltC, kbF9});
    input_.AddProbe([&] {
        EXPECT_FALSE(Shows("Dieses Kommando"));
        EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    });
    Run();
}

// The result display as the user meets it: F9, then the idle turns of the event loop.
class ResultDisplayFixture : public ShellFixture {
protected:
    // Opens the source in a window and assembles it with F9.
    void OpenAndAssemble(const std::string& source) {
        test_support::WriteFileBytes(work_ / "PROG.PIC", source);
        input_.Add(Event::Command(ide::cmIdeOpen));
        input_.AddText("PROG.PIC");
        input_.AddKeys({kbEnter, kbF9});
    }
    // The box of the result display, (40, 11)-(78, 17) on the desktop, as the screen shows it.
    std::string ResultBox() const {
        return test_support::ScreenText(screen_, Rect(40, 12, 78, 18));
    }
};

TEST_F(ResultDisplayFixture, AnErrorShowsItsMessageWithTheCursorAlreadyOnTheErrorLine) {
    std::string source;
    for (int i = 1; i < 12; ++i)
        source += "        NOP\r\n";
    OpenAndAssemble(source + "    MOVLW UNDEF\r\n"); // line 12
    input_.AddProbe([&] {
        EXPECT_NE(ResultBox().find("unbekannter Bezeichner"), std::string::npos) << ResultBox();
        const ide::IdeEditor* editor = Windows()[0]->Editor();
        EXPECT_EQ(editor->CursorLine(), 11u);
        EXPECT_EQ(editor->CursorColumn(), app_->ErrorColumn);
    });
    input_.AddKeys({kbEnter});
    input_.AddProbe([&] { EXPECT_FALSE(Shows("unbekannter Bezeichner")); });
    Run();
}

TEST_F(ResultDisplayFixture, SuccessShowsItsBoxAndLeavesTheCursor) {
    OpenAndAssemble("START:  GOTO START\r\n");
    input_.AddProbe([&] {
        EXPECT_NE(ResultBox().find("Success !!"), std::string::npos) << ResultBox();
        EXPECT_EQ(Windows()[0]->Editor()->CursorLine(), 0u);
    });
    input_.AddKeys({kbEnter});
    input_.AddProbe([&] { EXPECT_FALSE(Shows("Success !!")); });
    Run();
}

TEST_F(ShellFixture, IdleShowsThePendingResultInsteadOfThePlatformsWork) {
    DisableCommand(ide::cmIdeOptions);
    app_->ResultState = ide::ResultState::Succeeded;
    app_->Idle();
    EXPECT_EQ(app_->ResultState, ide::ResultState::ShowSuccess);
    EXPECT_TRUE(TakeCommandSetChanged()); // the platform's idle work did not run

    EnableCommand(ide::cmIdeOptions);
    app_->ResultState = ide::ResultState::None;
    app_->Idle();
    EXPECT_FALSE(TakeCommandSetChanged());
}

TEST_F(ShellFixture, OutOfMemoryShowsTheEditorsMessage) {
    input_.AddProbe([&] { app_->OutOfMemory(); });
    input_.AddProbe([&] { EXPECT_TRUE(Shows("Zu wenig Speicherplatz für diese"_cp437)); });
    input_.AddKeys({kbEnter});
    Run();
}

TEST_F(ShellFixture, QuitAsksForAModifiedTextAndCancelKeepsTheProgram) {
    input_.Add(Event::Command(ide::cmIdeOpen));
    input_.AddText("prog.pic");
    input_.AddKeys({kbEnter});
    input_.AddText("x");
    input_.AddKeys({kbAltX});
    input_.AddProbe([&] { EXPECT_TRUE(BoxSays("wurde geändert. Speichern ?"_cp437)) << Row(11); });
    input_.AddKeys({kbEsc});
    input_.AddProbe([&] {
        ASSERT_EQ(Windows().size(), 2u);
        EXPECT_TRUE(Windows()[0]->Editor()->modified);
    });
    input_.AddKeys({kbAltX});
    input_.AddKeys({'n'});
    app_->Run(); // ends by the answer, not by the fixture
    EXPECT_TRUE(input_.Exhausted());
    EXPECT_FALSE(std::filesystem::exists(work_ / "prog.pic"));
}

} // namespace

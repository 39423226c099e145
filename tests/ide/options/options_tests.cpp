// The options dialog and what confirming it stores; screen modes; the DOS shell.
#include "ide/options/dos_shell.h"
#include "ide/options/edit_options.h"
#include "ide/options/screen_modes.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/commands.h"
#include "platform/core/display.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/static_text.h"
#include "tests/ide/assemble/ide_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ide_test::IdeFixture;
using platform::Rect;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

TEST(OptionsDialog, HoldsItsControlsInOrder) {
    auto dialog = ide::BuildOptionsDialog();
    EXPECT_EQ(dialog->Size(), (platform::Point{70, 16}));
    EXPECT_EQ(dialog->Title(), "Assembler & Programmer - Parameter");
    EXPECT_EQ(dialog->options & platform::ofCentered, platform::ofCentered);

    struct Field {
        Rect Line;
        std::size_t MaxLength;
        Rect Caption;
        const char* Text;
    };
    const Field fields[] = {
        {{33, 2, 67, 3}, 48, {2, 2, 32, 3}, "Haupt-~Q~uelle: Pfad & Name"},
        {{33, 4, 67, 5}, 48, {2, 4, 32, 5}, "~P~rogrammer: Pfad und Name"},
        {{33, 5, 67, 6}, 128, {2, 5, 32, 6}, "Prommer: Parame~t~er"},
        {{33, 7, 39, 8}, 4, {2, 7, 32, 8}, "Source: Standard-E~x~tension"},
        {{43, 9, 67, 10}, 24, {2, 9, 42, 10}, "~V~ideomode(dez)  Maus-Delta: (X und Y)"},
    };
    std::vector<platform::View*> controls;
    for (platform::View* child : dialog->Children())
        if (child != dialog->GetFrame()) controls.push_back(child);
    ASSERT_EQ(controls.size(), 14u);
    for (std::size_t i = 0; i < 5; ++i) {
        auto* line = dynamic_cast<platform::InputLine*>(controls[2 * i]);
        auto* label = dynamic_cast<platform::Label*>(controls[2 * i + 1]);
        ASSERT_NE(line, nullptr) << i;
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(line->Bounds(), fields[i].Line) << i;
        EXPECT_EQ(line->MaxLength(), fields[i].MaxLength) << i;
        EXPECT_EQ(label->Bounds(), fields[i].Caption) << i;
        EXPECT_EQ(label->Text(), fields[i].Text) << i;
        EXPECT_EQ(label->Link(), line) << i;
    }
    auto* help = dynamic_cast<platform::StaticText*>(controls[10]);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Bounds(), (Rect{5, 11, 69, 12}));
    EXPECT_EQ(help->Text(), "Spezialzeichen: %p = Pfad, %f = FileName, %e = Extension");
    auto* ok = dynamic_cast<platform::Button*>(controls[11]);
    auto* cancel = dynamic_cast<platform::Button*>(controls[12]);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->Bounds(), (Rect{10, 13, 27, 15}));
    EXPECT_EQ(ok->Title(), "ENTER = OK");
    EXPECT_EQ(ok->Command(), platform::cmOK);
    EXPECT_TRUE(ok->Flags() & platform::bfDefault);
    EXPECT_EQ(cancel->Bounds(), (Rect{28, 13, 48, 15}));
    EXPECT_EQ(cancel->Title(), "ESC = Cancel");
    EXPECT_EQ(cancel->Command(), platform::cmCancel);
    EXPECT_EQ(dialog->Current(), controls[0]);
}

const std::string FirstStart = "[main]\r\n"
                               "[prommer]BRENZO.EXE\r\n"
                               "[prommerparm]%p%f.HEX\r\n"
                               "[asmextension].PIC\r\n"
                               "[videospezimod]79 4 4 VGA 132x60\r\n";

class EditOptionsTest : public IdeFixture {
protected:
    void SetUp() override {
        IdeFixture::SetUp();
        ide::Settings() = ide::IdeSettings{};
        ide::LoadIdeSettings(ide::Settings());
        ASSERT_EQ(ReadFileBytes("ZORBIN.CFG"), FirstStart);
    }
};

TEST_F(EditOptionsTest, ChangedExtensionRewritesOnlyItsLine) {
    input_.Add(platform::Event::Key(platform::AltKey('x')));
    input_.AddText(".ASM");
    input_.AddKeys({platform::kbEnter});
    ide::EditOptions(*app_);
    EXPECT_EQ(ide::Settings().SourceExtension.Text(), ".ASM");
    EXPECT_EQ(ide::Settings().ProgrammerPath.Text(), "BRENZO.EXE");
    std::string expected = FirstStart;
    expected.replace(expected.find("[asmextension].PIC"), 18, "[asmextension].ASM");
    EXPECT_EQ(ReadFileBytes("ZORBIN.CFG"), expected);
    EXPECT_EQ(ReadFileBytes("ZORBIN.BAK"), FirstStart);
}

// A directory in the temporary file's place stops the write, for root as well.
TEST_F(EditOptionsTest, AChangeThatCannotBeStoredIsReportedNamingTheFile) {
    fs::create_directory("ZORBIN.$$$");
    input_.Add(platform::Event::Key(platform::AltKey('x')));
    input_.AddText(".ASM");
    input_.AddKeys({platform::kbEnter, platform::kbEnter});
    ide::EditOptions(*app_);
    EXPECT_TRUE(input_.Showed("Fehler beim Schreiben von Datei"));
    EXPECT_TRUE(input_.Showed("ZORBIN.CFG."));
    EXPECT_EQ(ReadFileBytes("ZORBIN.CFG"), FirstStart);
    EXPECT_EQ(ide::Settings().SourceExtension.Text(), ".ASM"); // for the rest of the run
}

// Confirming unchanged writes nothing but takes the numbers from the file again.
TEST_F(EditOptionsTest, UnchangedOkRereadsTheSpecialModeFromTheFile) {
    std::string edited = FirstStart;
    edited.replace(edited.find("79 4 4 VGA 132x60"), 17, "18 8 16");
    WriteFileBytes("ZORBIN.CFG", edited);
    input_.AddKeys({platform::kbEnter});
    ide::EditOptions(*app_);
    EXPECT_EQ(ReadFileBytes("ZORBIN.CFG"), edited);
    EXPECT_FALSE(fs::exists("ZORBIN.BAK"));
    EXPECT_EQ(ide::Settings().SpecialMode, 18);
    EXPECT_EQ(ide::Settings().MouseDeltaX, 8);
    EXPECT_EQ(ide::Settings().MouseDeltaY, 16);
    EXPECT_EQ(ide::Settings().SpecialVideo.Text(), "79 4 4 VGA 132x60");
}

TEST_F(EditOptionsTest, CancelStoresAndChangesNothing) {
    input_.AddText("MAIN.PIC");
    input_.AddKeys({platform::kbEsc});
    ide::EditOptions(*app_);
    EXPECT_EQ(ide::Settings().MainSource.Text(), "");
    EXPECT_EQ(ReadFileBytes("ZORBIN.CFG"), FirstStart);
}

TEST_F(EditOptionsTest, DialogShowsTheCurrentTexts) {
    ide::Settings().ProgrammerParams = "-f %F%E -d %P";
    input_.AddKeys({platform::kbEsc});
    ide::EditOptions(*app_);
    EXPECT_TRUE(input_.Showed("Assembler & Programmer - Parameter"));
    EXPECT_TRUE(input_.Showed("-f %F%E -d %P"));
    EXPECT_TRUE(input_.Showed("BRENZO.EXE"));
    // The four characters of the extension fill its field: shown whole, not scrolled.
    EXPECT_TRUE(input_.Showed(" .PIC "));
    EXPECT_FALSE(input_.Showed("\x11PIC"));
}

TEST_F(EditOptionsTest, SyntaxColoursAreOnAndTheirSwitchIsStoredUnderItsOwnKey) {
    EXPECT_TRUE(ide::Settings().ShowsSyntaxColours());
    input_.Add(platform::Event::Key(platform::AltKey('s')));
    input_.AddKeys({platform::kbEnter});
    ide::EditOptions(*app_);
    EXPECT_TRUE(input_.Showed("[X] Syntax-Farben"));
    EXPECT_FALSE(ide::Settings().ShowsSyntaxColours());
    EXPECT_EQ(ReadFileBytes("ZORBIN.CFG"), FirstStart + "[syntaxfarben]0\r\n");

    ide::IdeSettings next;
    ide::LoadIdeSettings(next);
    EXPECT_FALSE(next.ShowsSyntaxColours());
    EXPECT_EQ(ReadFileBytes("ZORBIN.CFG"), FirstStart + "[syntaxfarben]0\r\n");
}

class ScreenModeTest : public IdeFixture {
protected:
    void TearDown() override {
        platform::Display().monochrome = false;
        IdeFixture::TearDown();
    }
};

TEST_F(ScreenModeTest, EachCommandSetsItsModeAndDeltas) {
    ide::Settings().SpecialMode = 79;
    ide::Settings().MouseDeltaX = 4;
    ide::Settings().MouseDeltaY = 5;
    ide::SetScreenModeCommand(*app_, ide::cmIdeVideoSpecial);
    EXPECT_EQ(screen_.Size(), (platform::Point{132, 60}));
    EXPECT_EQ(app_->Size(), (platform::Point{132, 60}));
    EXPECT_EQ(app_->MouseDeltas(), (platform::Point{4, 5}));

    ide::SetScreenModeCommand(*app_, ide::cmIdeVideoHigh);
    EXPECT_EQ(screen_.Size(), (platform::Point{80, 50}));
    EXPECT_EQ(app_->MouseDeltas(), (platform::Point{8, 8}));
    EXPECT_EQ(platform::Display().shadowSize.x, 1);

    ide::SetScreenModeCommand(*app_, ide::cmIdeVideo80x25);
    EXPECT_EQ(screen_.Size(), (platform::Point{80, 25}));
    EXPECT_EQ(app_->ScreenMode(), 3);
    EXPECT_EQ(platform::Display().shadowSize.x, 2);
    EXPECT_EQ(app_->Size(), (platform::Point{80, 25}));
}

TEST_F(ScreenModeTest, MonochromeScreenTakesOnlyTheTextMode) {
    platform::Display().monochrome = true;
    ide::SetScreenModeCommand(*app_, ide::cmIdeVideoHigh);
    ide::SetScreenModeCommand(*app_, ide::cmIdeVideoSpecial);
    EXPECT_TRUE(screen_.SizeRequests().empty());
    ide::SetScreenModeCommand(*app_, ide::cmIdeVideo80x25);
    EXPECT_EQ(app_->ScreenMode(), 7);
}

// The shell runs as a child program with the recording program of the tests.
class ShellTest : public IdeFixture {
protected:
    void SetUp() override {
        IdeFixture::SetUp();
        for (const char* name : {"COMSPEC", "SHELL"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        unsetenv("COMSPEC");
        unsetenv("SHELL");
        setenv("RECORD_ARGS_FILE", (work_ / "args.txt").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("COMSPEC");
        unsetenv("SHELL");
        unsetenv("RECORD_ARGS_FILE");
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
        IdeFixture::TearDown();
    }
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(ShellTest, ComspecComesBeforeShell) {
    setenv("SHELL", "/bin/false", 1);
    EXPECT_EQ(ide::CommandInterpreterName(), "/bin/false");
    setenv("COMSPEC", RECORD_ARGS, 1);
    EXPECT_EQ(ide::CommandInterpreterName(), RECORD_ARGS);
    ide::RunShell(*app_);
    EXPECT_EQ(ReadFileBytes(work_ / "args.txt"), "");
    EXPECT_EQ(screen_.Suspends(), 1);
    EXPECT_EQ(screen_.Resumes(), 1);
}

TEST_F(ShellTest, WithNeitherNothingStarts) {
    EXPECT_EQ(ide::CommandInterpreterName(), "");
    ide::RunShell(*app_);
    EXPECT_EQ(screen_.Suspends(), 0);
}

} // namespace

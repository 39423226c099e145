// Assembling, the result display, the programmer and child runs on an IdeApplication.
#include "ide/assemble/assemble_active.h"
#include "ide/assemble/programmer.h"
#include "ide/assemble/result_display.h"
#include "ide/shared/ide_commands.h"
#include "ide/shared/run_child.h"
#include "platform/core/command_set.h"
#include "platform/core/screen_names.h"
#include "tests/ide/assemble/ide_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using ide_test::IdeFixture;
using platform::kbEnter;
using platform::kbEsc;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

// The result boxes lie at (40, 11)-(78, 17) of the desktop, which starts on screen row 1.
constexpr int BoxTop = 12, BoxBottom = 18, BoxLeft = 40, BoxRight = 78;

class ResultDisplayTest : public IdeFixture {
protected:
    // Whether the next event is the broadcast of an error position. A marker put behind it
    // keeps the look at the queue from running the idle operation.
    bool GotoErrorPending(platform::Point& where) {
        constexpr std::uint16_t Marker = 0xFFFF;
        app_->PutEvent(platform::Event::Command(Marker));
        platform::Event event;
        app_->GetEvent(event);
        if (event.what == platform::evCommand && event.message.command == Marker) return false;
        platform::Event marker;
        app_->GetEvent(marker);
        if (event.what != platform::evBroadcast || event.message.command != ide::cmIdeGotoError)
            return false;
        where = event.message.infoPoint;
        return true;
    }
};

TEST_F(ResultDisplayTest, ErrorMovesTheCursorFirstThenShowsTheMessage) {
    asmcore::SetErrorText("unbekannter Bezeichner");
    app_->ErrorLine = 11;
    app_->ErrorColumn = 5;
    app_->ResultState = ide::ResultState::MoveToError;
    ide::ResultDisplayStep(*app_);
    EXPECT_EQ(app_->ResultState, ide::ResultState::ShowError);
    platform::Point where;
    ASSERT_TRUE(GotoErrorPending(where));
    EXPECT_EQ(where, (platform::Point{5, 11}));
    EXPECT_FALSE(input_.Showed("unbekannter Bezeichner"));

    Answer({kbEnter});
    ide::ResultDisplayStep(*app_);
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_TRUE(input_.Showed("unbekannter Bezeichner", BoxTop, BoxBottom, BoxLeft, BoxRight));
}

TEST_F(ResultDisplayTest, SuccessShowsItsBoxOnTheSecondStep) {
    app_->ResultState = ide::ResultState::Succeeded;
    ide::ResultDisplayStep(*app_);
    EXPECT_EQ(app_->ResultState, ide::ResultState::ShowSuccess);
    platform::Point where;
    EXPECT_FALSE(GotoErrorPending(where));
    EXPECT_FALSE(input_.Showed("Success !!"));

    Answer({kbEnter});
    ide::ResultDisplayStep(*app_);
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_TRUE(input_.Showed("Success !!", BoxTop, BoxBottom, BoxLeft, BoxRight));
}

TEST_F(ResultDisplayTest, AnyOtherStateEndsTheDisplay) {
    for (std::int16_t state :
         {std::int16_t{0}, std::int16_t{3}, std::int16_t{-3}, std::int16_t{100}}) {
        app_->ResultState = static_cast<ide::ResultState>(state);
        ide::ResultDisplayStep(*app_);
        EXPECT_EQ(app_->ResultState, ide::ResultState::None) << state;
    }
    platform::Point where;
    EXPECT_FALSE(GotoErrorPending(where));
}

class AssembleActiveTest : public IdeFixture {};

TEST_F(AssembleActiveTest, SuccessEnablesTheProgrammerAndStartsTheSuccessDisplay) {
    WriteFileBytes("PROG.PIC", "START:  GOTO START\r\n");
    platform::DisableCommand(ide::cmIdeRunProgrammer);
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "PROG.PIC");
    EXPECT_EQ(app_->ResultState, ide::ResultState::Succeeded);
    EXPECT_TRUE(platform::CommandEnabled(ide::cmIdeRunProgrammer));
    EXPECT_EQ(ReadFileBytes("PROG.HEX"), ":020000000028D6\r\n:00000001FF\r\n");
}

TEST_F(AssembleActiveTest, SourceErrorStoresThePositionForTheEditor) {
    std::string source;
    for (int i = 1; i < 12; ++i)
        source += "        NOP\r\n";
    source += "    MOVLW UNDEF\r\n"; // line 12
    WriteFileBytes("PROG.PIC", source);
    platform::DisableCommand(ide::cmIdeRunProgrammer);
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "PROG.PIC");
    EXPECT_EQ(app_->ResultState, ide::ResultState::MoveToError);
    EXPECT_EQ(app_->ErrorLine, 11);
    EXPECT_EQ(app_->ErrorColumn, asmcore::LineColumn);
    EXPECT_EQ(asmcore::ErrorText, "unbekannter Bezeichner");
    EXPECT_FALSE(platform::CommandEnabled(ide::cmIdeRunProgrammer));
}

TEST_F(AssembleActiveTest, AMissingIncludeFileIsNamedByItsCharacters) {
    platform::SetFileNamesUtf8(true);
    WriteFileBytes("OBST.PIC", "        INCLUDE \xC3\x84pfel.inc\r\n"); // UTF-8 "Äpfel.inc"
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "OBST.PIC");
    Answer({kbEnter});
    for (int step = 0; step < 2; ++step)
        ide::ResultDisplayStep(*app_);
    platform::SetFileNamesUtf8(std::nullopt);
    EXPECT_TRUE(input_.Showed("kann Datei \"\x8Epfel.inc\" nicht finden")); // code page 437 Ä
}

TEST_F(AssembleActiveTest, MissingSourceShowsItsNameAndChangesNothing) {
    WriteFileBytes("PROG", "  NOP\r\n");
    Answer({kbEnter});
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "PROG");
    EXPECT_TRUE(input_.Showed("kann Datei"));
    EXPECT_TRUE(input_.Showed("PROG.PIC"));
    EXPECT_TRUE(input_.Showed("nicht finden!"));
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_FALSE(fs::exists("PROG.HEX"));
}

TEST_F(AssembleActiveTest, FileFailureShowsAnErrorBoxInsteadOfEndingTheProgram) {
    WriteFileBytes("PROG.PIC", "  NOP\r\n");
    fs::create_directory("PROG.HEX");
    Answer({kbEnter});
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "PROG.PIC");
    EXPECT_TRUE(input_.Showed("Fehler beim Erzeugen"));
    EXPECT_TRUE(input_.Showed("PROG.HEX."));
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
}

TEST_F(AssembleActiveTest, AnOutputThatIsTheSourceIsRefusedInABoxNamingIt) {
    WriteFileBytes("PROG.HEX", "  NOP\r\n");
    Answer({kbEnter});
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "PROG.HEX");
    EXPECT_TRUE(input_.Showed("Ausgabedatei PROG.HEX"));
    EXPECT_TRUE(input_.Showed("Quelldatei."));
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_EQ(ReadFileBytes("PROG.HEX"), "  NOP\r\n");
}

TEST_F(AssembleActiveTest, PrintOffersTheDerivedListingName) {
    WriteFileBytes("PROG.PIC", "START:  GOTO START\r\n");
    Answer({kbEnter});
    ide::AssembleActive(*app_, ide::cmIdePrintList, "PROG.PIC");
    EXPECT_TRUE(input_.Showed("Print assemble-list"));
    EXPECT_EQ(app_->ResultState, ide::ResultState::Succeeded);
    std::string listing = ReadFileBytes("PROG.PRN");
    EXPECT_EQ(listing.rfind("\r\nPIC-16C71 Assembler\r\n", 0), 0u);
    EXPECT_NE(listing.find("PIC-16C71 Assembler:  keine Fehler gefunden."), std::string::npos);
    EXPECT_FALSE(fs::exists("PROG.HEX"));
}

TEST_F(AssembleActiveTest, CancelledPrintWritesNothing) {
    WriteFileBytes("PROG.PIC", "  NOP\r\n");
    Answer({kbEsc});
    ide::AssembleActive(*app_, ide::cmIdePrintList, "PROG.PIC");
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_FALSE(fs::exists("PROG.PRN"));
}

TEST_F(AssembleActiveTest, EmptyNameDoesNothing) {
    ide::AssembleActive(*app_, ide::cmIdeAssemble, "");
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_TRUE(input_.Shots().empty());
}

// Child runs with the recording program of the tests.
class ChildTest : public IdeFixture {
protected:
    void SetUp() override {
        IdeFixture::SetUp();
        record_ = work_ / "args.txt";
        setenv("RECORD_ARGS_FILE", record_.c_str(), 1);
        unsetenv("RECORD_ARGS_STATUS");
        unsetenv("RECORD_ARGS_SIGNAL");
    }
    void TearDown() override {
        unsetenv("RECORD_ARGS_FILE");
        unsetenv("RECORD_ARGS_STATUS");
        unsetenv("RECORD_ARGS_SIGNAL");
        IdeFixture::TearDown();
    }
    std::string Recorded() const { return fs::exists(record_) ? ReadFileBytes(record_) : ""; }

    fs::path record_;
};

TEST_F(ChildTest, RunChildPassesTheArgumentsAndHandsTheScreenOver) {
    setenv("RECORD_ARGS_STATUS", "3", 1);
    std::uint16_t code = ide::RunChild(*app_, RECORD_ARGS, {"-f", "my prog.HEX", "ä%"}, "");
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Recorded(), "-f\nmy prog.HEX\nä%\n");
    EXPECT_EQ(screen_.Suspends(), 1);
    EXPECT_EQ(screen_.Resumes(), 1);
}

TEST_F(ChildTest, RunChildReportsAnEndBySignalInTheHighByte) {
    setenv("RECORD_ARGS_SIGNAL", "15", 1);
    EXPECT_EQ(ide::RunChild(*app_, RECORD_ARGS, {}, ""), 0x10F);
}

TEST_F(ChildTest, ProgramThatCannotBeStartedIsNamedInABox) {
    WriteFileBytes("notes.txt", "not a program\n");
    Answer({kbEnter});
    EXPECT_EQ(ide::RunChild(*app_, "notes.txt", {}, ""), ide::ChildNotStarted);
    EXPECT_TRUE(input_.Showed("Kann das Programm"));
    EXPECT_TRUE(input_.Showed("notes.txt"));
    EXPECT_TRUE(input_.Showed("nicht starten!"));
    EXPECT_EQ(screen_.Resumes(), 1);
}

TEST_F(ChildTest, MissingProgramGivesNoBox) {
    EXPECT_EQ(ide::RunChild(*app_, "missing", {}, ""), ide::ChildNotStarted);
    EXPECT_FALSE(input_.Showed("Kann das Programm"));
}

// The programmer is looked up in the current directory, under its name alone.
class ProgrammerTest : public ChildTest {
protected:
    void Configure(const std::string& mainSource, const std::string& params) {
        fs::copy_file(RECORD_ARGS, "rec");
        ide::Settings().MainSource = mainSource;
        ide::Settings().ProgrammerPath = "rec";
        ide::Settings().ProgrammerParams = params;
    }
};

TEST_F(ProgrammerTest, ExpandsTheTemplateFromTheWindowsFile) {
    Configure("", "%p%f.HEX");
    ide::RunProgrammer(*app_, "work dir/PROG.PIC");
    EXPECT_EQ(Recorded(), "work dir/PROG.HEX\n");
    EXPECT_EQ(app_->ResultState, ide::ResultState::Succeeded);
}

TEST_F(ProgrammerTest, MainSourceTakesThePlaceOfTheWindowsFile) {
    Configure("D:\\PROJ\\MAIN.PIC", "-f %F%E -d %P");
    ide::RunProgrammer(*app_, "PROG.PIC");
    EXPECT_EQ(Recorded(), "-f\nMAIN.PIC\n-d\nD:\\PROJ\\\n");
}

// The settings hold names as typed (code page 437); the child gets the UTF-8 bytes, as does
// the window's own file name.
TEST_F(ProgrammerTest, InAUtf8LocaleTheArgumentsAreTheFileSystemsNames) {
    platform::SetFileNamesUtf8(true);
    Configure("Z\x84HLER.PIC", "%f%e \x9A"
                               "%p");
    ide::RunProgrammer(*app_, "PROG.PIC");
    EXPECT_EQ(Recorded(), "Z\xC3\xA4HLER.PIC\n\xC3\x9C\n");
    ide::Settings().MainSource = "";
    ide::RunProgrammer(*app_, "\xC3\x9C"
                              "bung/PROG.PIC");
    EXPECT_EQ(Recorded(), "PROG.PIC\n\xC3\x9C\xC3\x9C"
                          "bung/\n");
    platform::SetFileNamesUtf8(std::nullopt);
}

TEST_F(ProgrammerTest, NonZeroExitCodeStartsTheErrorDisplay) {
    Configure("", "%f");
    setenv("RECORD_ARGS_STATUS", "1", 1);
    ide::RunProgrammer(*app_, "PROG.PIC");
    EXPECT_EQ(app_->ResultState, ide::ResultState::MoveToError);
    // Its output stays on the terminal until a key; a good run comes back at once.
    EXPECT_EQ(screen_.KeyWaits(), 1);
    unsetenv("RECORD_ARGS_STATUS");
    ide::RunProgrammer(*app_, "PROG.PIC");
    EXPECT_EQ(screen_.KeyWaits(), 1);
}

TEST_F(ProgrammerTest, MissingProgrammerIsNamedAndNothingRuns) {
    Configure("", "%f");
    ide::Settings().ProgrammerPath = "BRENZO.EXE";
    Answer({kbEnter});
    ide::RunProgrammer(*app_, "PROG.PIC");
    EXPECT_TRUE(input_.Showed("Kann das Programm"));
    EXPECT_TRUE(input_.Showed("BRENZO.EXE"));
    EXPECT_TRUE(input_.Showed("nicht finden!"));
    EXPECT_EQ(screen_.Suspends(), 0);
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
}

TEST_F(ProgrammerTest, EmptyNameRunsNothing) {
    Configure("MAIN.PIC", "%f");
    ide::RunProgrammer(*app_, "");
    EXPECT_EQ(screen_.Suspends(), 0);
}

} // namespace

// F9, Alt-P and Alt-F8 save the window first; a save that fails or is declined stops them.
#include "ide/app/command_dispatch.h"
#include "ide/editor/editor_window.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "tests/ide/assemble/ide_fixture.h"
#include "tests/support/small_tmpfs.h"

#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

class SaveBeforeAssembleTest : public ide_test::IdeFixture {
protected:
    // A window on the file with one character typed at its end.
    ide::EditorWindow* EditedWindow(const fs::path& name) {
        ide::EditorWindow* window = ide::NewEditorWindow(*app_, name.string(), true);
        if (window == nullptr) return nullptr;
        window->Editor()->MoveCursor(window->Editor()->Buffer().Size(), false);
        window->Editor()->TypeChar(';');
        return window;
    }
    std::set<std::string> Listing(const fs::path& directory) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.insert(entry.path().filename().string());
        return names;
    }
};

const std::uint16_t SavingCommands[] = {ide::cmIdeAssemble, ide::cmIdePrintList,
                                        ide::cmIdeRunProgrammer};

TEST_F(SaveBeforeAssembleTest, AFullDiskStopsTheRunWithTheSavesError) {
    fs::create_directory("disk");
    test_support::SmallTmpfs disk(work_ / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    std::string program;
    while (program.size() < 20 * 1024)
        program += "        NOP\r\n";
    WriteFileBytes("disk/PROG.PIC", program);
    WriteFileBytes("disk/PROG.HEX", "old object");
    ASSERT_NE(EditedWindow(work_ / "disk/PROG.PIC"), nullptr);
    disk.Fill(work_ / "disk/FILLER");
    platform::EnableCommand(ide::cmIdeRunProgrammer);
    for (std::uint16_t command : SavingCommands) {
        Answer({platform::kbEnter});
        ide::DispatchCommand(*app_, command);
        EXPECT_TRUE(input_.Showed("Fehler beim Schreiben von Datei")) << command;
        EXPECT_EQ(app_->ResultState, ide::ResultState::None) << command;
        EXPECT_EQ(ReadFileBytes("disk/PROG.PIC"), program) << command;
        EXPECT_EQ(ReadFileBytes("disk/PROG.HEX"), "old object") << command;
        EXPECT_EQ(Listing("disk"), (std::set<std::string>{"FILLER", "PROG.HEX", "PROG.PIC"}));
    }
}

TEST_F(SaveBeforeAssembleTest, AnOutsideChangeIsOverwrittenOnlyWhenConfirmed) {
    WriteFileBytes("PROG.PIC", "        NOP\r\n");
    ide::EditorWindow* window = EditedWindow(work_ / "PROG.PIC");
    ASSERT_NE(window, nullptr);
    const std::string theirs = "        NOP\r\n        NOP\r\n";
    WriteFileBytes("PROG.PIC", theirs);

    Answer({'n'});
    window->Editor()->ExecuteCommand(platform::cmSave);
    EXPECT_TRUE(input_.Showed("anderen")); // the long name breaks the lines anywhere
    EXPECT_TRUE(window->Editor()->modified);
    EXPECT_EQ(ReadFileBytes("PROG.PIC"), theirs);

    Answer({'n'});
    ide::DispatchCommand(*app_, ide::cmIdeAssemble);
    EXPECT_EQ(app_->ResultState, ide::ResultState::None);
    EXPECT_FALSE(fs::exists("PROG.HEX"));

    Answer({'y'});
    ide::DispatchCommand(*app_, ide::cmIdeAssemble);
    EXPECT_EQ(ReadFileBytes("PROG.PIC"), "        NOP\r\n;");
    EXPECT_EQ(app_->ResultState, ide::ResultState::Succeeded);
    EXPECT_TRUE(fs::exists("PROG.HEX"));
}

// The core counts the two bytes of the UTF-8 "ä"; the window shows it as one character.
TEST_F(SaveBeforeAssembleTest, AnErrorColumnInAUtf8FileNamesTheCharacter) {
    const std::string line = "        MOVLW '\xC3\xA4'\r\n";
    WriteFileBytes("UTF.PIC", line);
    ASSERT_NE(ide::NewEditorWindow(*app_, (work_ / "UTF.PIC").string(), true), nullptr);
    ide::DispatchCommand(*app_, ide::cmIdeAssemble);
    ASSERT_EQ(app_->ResultState, ide::ResultState::MoveToError);
    EXPECT_EQ(asmcore::LineColumn, 18);
    EXPECT_EQ(app_->ErrorColumn, 17); // the same place after the closing quote
    EXPECT_EQ(ReadFileBytes("UTF.PIC"), line);
}

} // namespace

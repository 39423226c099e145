#include "editor_test_support.h"
#include "platform/core/commands.h"
#include "platform/editor/file_editor_core.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::MessageLog;

class FileEditorCoreTest : public ::testing::Test {
protected:
    FileEditorCoreTest() {
        dir = fs::temp_directory_path() /
              ("editor_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FileEditorCoreTest() override { fs::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool Exists(const std::string& name) const { return fs::exists(PathOf(name)); }
    void Edit(FileEditorCore& target, char c) {
        target.MoveCursor(target.Buffer().Size(), false);
        target.TypeChar(c);
    }

    MessageLog log;
    fs::path dir;
    FileEditorCore editor;
};

TEST_F(FileEditorCoreTest, AMissingFileGivesAnEmptyTextThatSavingCreates) {
    ASSERT_TRUE(editor.Load(PathOf("NEW.PIC")));
    EXPECT_EQ(editor.Buffer().Size(), 0u);
    EXPECT_EQ(editor.FileName(), PathOf("NEW.PIC"));
    EXPECT_FALSE(Exists("NEW.PIC"));
    Edit(editor, 'x');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("NEW.PIC"), "x");
    EXPECT_FALSE(editor.modified);
    EXPECT_TRUE(log.asked.empty());
}

TEST_F(FileEditorCoreTest, TheNameIsKeptWholeAndAbsolute) {
    fs::path old = fs::current_path();
    fs::current_path(dir);
    editor.Load("sub/../TrafficLight.pic");
    fs::current_path(old);
    EXPECT_EQ(editor.FileName(), PathOf("TrafficLight.pic"));
}

TEST_F(FileEditorCoreTest, FilesKeepTheirBytes) {
    const std::string bytes = "a\r\nb\nc\rd\t\x1A\x84\r\n";
    WriteFile("MIX.PIC", bytes);
    ASSERT_TRUE(editor.Load(PathOf("MIX.PIC")));
    EXPECT_EQ(editor.Buffer().Text(), bytes);
    EXPECT_EQ(editor.LineCount(), 5u);
    EditorFlags &= ~efBackupFiles;
    Edit(editor, 'z');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("MIX.PIC"), bytes + "z");
}

TEST_F(FileEditorCoreTest, AFileTooLongOrUnreadableIsReported) {
    WriteFile("BIG.PIC", std::string(EditBuffer::MaxSize + 1, 'x'));
    EXPECT_FALSE(editor.Load(PathOf("BIG.PIC")));
    WriteFile("FULL.PIC", std::string(EditBuffer::MaxSize, 'x'));
    EXPECT_TRUE(editor.Load(PathOf("FULL.PIC")));
    fs::create_directory(dir / "ADIR.PIC");
    EXPECT_FALSE(editor.Load(PathOf("ADIR.PIC")));
    ASSERT_EQ(log.Codes(), (std::vector<std::uint16_t>{edOutOfMemory, edReadError}));
    EXPECT_EQ(log.asked[1].text, PathOf("ADIR.PIC"));
}

TEST_F(FileEditorCoreTest, SavingKeepsThePreviousVersionAsBak) {
    WriteFile("PROG.PIC", "old");
    WriteFile("PROG.BAK", "older");
    editor.Load(PathOf("PROG.PIC"));
    Edit(editor, '!');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("PROG.PIC"), "old!");
    EXPECT_EQ(ReadFile("PROG.BAK"), "old");
    // The base name ends at the first dot.
    WriteFile("my.prog.pic", "v1");
    editor.Load(PathOf("my.prog.pic"));
    Edit(editor, '2');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("my.BAK"), "v1");
}

TEST_F(FileEditorCoreTest, WithoutTheBackupBitNoBakIsMade) {
    EditorFlags &= ~efBackupFiles;
    WriteFile("PROG.PIC", "old");
    editor.Load(PathOf("PROG.PIC"));
    Edit(editor, '!');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("PROG.PIC"), "old!");
    EXPECT_FALSE(Exists("PROG.BAK"));
}

TEST_F(FileEditorCoreTest, ABakFileIsNotItsOwnBackup) {
    WriteFile("NOTES.BAK", "keep");
    editor.Load(PathOf("NOTES.BAK"));
    Edit(editor, '!');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("NOTES.BAK"), "keep!");
}

TEST_F(FileEditorCoreTest, FailedSavesAreReportedAndTheTextStaysModified) {
    editor.Load(PathOf("NODIR/PROG.PIC"));
    Edit(editor, 'x');
    EXPECT_FALSE(editor.Save());
    EXPECT_TRUE(editor.modified);
    ASSERT_EQ(log.Codes(), std::vector<std::uint16_t>{edCreateError});
    EXPECT_EQ(log.asked[0].text, PathOf("NODIR/PROG.PIC"));

    if (fs::exists("/dev/full")) {
        EditorFlags &= ~efBackupFiles;
        editor.Load("/dev/full");
        Edit(editor, 'x');
        EXPECT_FALSE(editor.Save());
        EXPECT_TRUE(editor.modified);
        EXPECT_EQ(log.Codes().back(), edWriteError);
    }
}

TEST_F(FileEditorCoreTest, AReadOnlyFileIsNeitherWrittenNorMovedAside) {
    WriteFile("RO.PIC", "old");
    fs::permissions(PathOf("RO.PIC"), fs::perms::owner_read);
    editor.Load(PathOf("RO.PIC"));
    Edit(editor, 'x');
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edCreateError});
    EXPECT_EQ(ReadFile("RO.PIC"), "old");
    EXPECT_FALSE(Exists("RO.BAK"));
}

TEST_F(FileEditorCoreTest, SaveAsAsksForTheNameAndTakesIt) {
    editor.Load("");
    Edit(editor, 'x');
    log.answers = {cmCancel};
    EXPECT_FALSE(editor.Save()); // untitled: asks for a name
    EXPECT_EQ(editor.FileName(), "");
    log.saveAsName = PathOf("NAMED.PIC");
    EXPECT_TRUE(editor.ExecuteCommand(cmSave));
    EXPECT_EQ(editor.FileName(), PathOf("NAMED.PIC"));
    EXPECT_EQ(ReadFile("NAMED.PIC"), "x");
    log.saveAsName = PathOf("OTHER.PIC");
    EXPECT_TRUE(editor.ExecuteCommand(cmSaveAs));
    EXPECT_EQ(ReadFile("OTHER.PIC"), "x");
    EXPECT_EQ(log.Codes(), (std::vector<std::uint16_t>{edSaveAs, edSaveAs, edSaveAs}));
    EXPECT_EQ(log.asked[2].text, PathOf("NAMED.PIC")); // offered the current name
}

TEST_F(FileEditorCoreTest, TheCloseQuestion) {
    struct Case {
        std::uint16_t answer;
        bool mayClose;
        bool saved;
    };
    const Case cases[] = {{cmYes, true, true}, {cmNo, true, false}, {cmCancel, false, false}};
    for (const auto& c : cases) {
        WriteFile("Q.PIC", "q");
        editor.Load(PathOf("Q.PIC"));
        EXPECT_TRUE(editor.CanClose()); // unmodified: no question
        Edit(editor, '!');
        log.asked.clear();
        log.answers = {c.answer};
        EXPECT_EQ(editor.CanClose(), c.mayClose);
        EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edSaveModify});
        EXPECT_EQ(log.asked[0].text, PathOf("Q.PIC"));
        EXPECT_EQ(ReadFile("Q.PIC"), c.saved ? "q!" : "q");
    }
}

TEST_F(FileEditorCoreTest, YesWithAFailingSaveKeepsTheText) {
    editor.Load(PathOf("NODIR/Q.PIC"));
    Edit(editor, '!');
    log.answers = {cmYes};
    EXPECT_FALSE(editor.CanClose());
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(log.Codes(), (std::vector<std::uint16_t>{edSaveModify, edCreateError}));
}

TEST_F(FileEditorCoreTest, AnUntitledTextAsksItsOwnQuestionAndTheClipboardNone) {
    editor.Load("");
    Edit(editor, '!');
    log.answers = {cmCancel};
    EXPECT_FALSE(editor.CanClose());
    EXPECT_EQ(log.Codes(), std::vector<std::uint16_t>{edSaveUntitled});
    Clipboard = &editor;
    EXPECT_TRUE(editor.CanClose());
    EXPECT_EQ(log.asked.size(), 1u);
}

} // namespace
} // namespace platform

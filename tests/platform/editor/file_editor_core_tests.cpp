#include "editor_test_support.h"
#include "platform/core/commands.h"
#include "platform/editor/editor_commands.h"
#include "platform/editor/file_editor_core.h"
#include "tests/support/small_tmpfs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // The names in the directory (or a subdirectory of it).
    std::set<std::string> Listing(const std::string& sub = "") const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / sub))
            names.insert(entry.path().filename().string());
        return names;
    }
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

// Enter and pasted text take the file's line end, so that saving never mixes two.
TEST_F(FileEditorCoreTest, InsertedLineBreaksAreTheFilesOwn) {
    struct Case {
        const char* file;
        std::string bytes;
        std::string saved;
    };
    const Case cases[] = {
        {"LF.PIC", "a\nb", "a\nb\nx\ny\nz"},
        {"CRLF.PIC", "a\r\nb", "a\r\nb\r\nx\r\ny\r\nz"},
        {"NEW.PIC", "", "\r\nx\r\ny\r\nz"},
    };
    EditorFlags &= ~efBackupFiles;
    FileEditorCore clip;
    clip.SetText("x\r\ny\nz");
    clip.SetSelection(0, clip.Buffer().Size());
    Clipboard = &clip;
    for (const Case& c : cases) {
        if (!c.bytes.empty()) WriteFile(c.file, c.bytes);
        ASSERT_TRUE(editor.Load(PathOf(c.file)));
        editor.MoveCursor(editor.Buffer().Size(), false);
        editor.ExecuteCommand(cmNewLine);
        editor.ExecuteCommand(cmPaste);
        ASSERT_TRUE(editor.Save());
        EXPECT_EQ(ReadFile(c.file), c.saved) << c.file;
    }
    Clipboard = nullptr;
}

// Unchanged parts keep their bytes; a typed umlaut is written as UTF-8 too.
TEST_F(FileEditorCoreTest, AUtf8FileIsEditedInCodePage437AndWrittenBackAsUtf8) {
    const std::string bytes = "; Z\xC3\xA4hler \xE2\x95\x94\r\n        NOP\r\n";
    WriteFile("UTF.PIC", bytes);
    ASSERT_TRUE(editor.Load(PathOf("UTF.PIC")));
    EXPECT_EQ(editor.Encoding(), FileEncoding::Utf8);
    EXPECT_EQ(editor.Buffer().Text(), "; Z\x84hler \xC9\r\n        NOP\r\n");
    Edit(editor, '\x94');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("UTF.PIC"), bytes + "\xC3\xB6");
    EXPECT_EQ(ReadFile("UTF.BAK"), bytes);
    // Any other file stays in bytes, even with the same bytes after an edit.
    WriteFile("CP.PIC", "; Z\x84hler\r\n");
    ASSERT_TRUE(editor.Load(PathOf("CP.PIC")));
    EXPECT_EQ(editor.Encoding(), FileEncoding::Bytes);
    Edit(editor, '\x94');
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("CP.PIC"), "; Z\x84hler\r\n\x94");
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
}

// A FIFO would block the open, a device never end: both are refused like unreadable files.
TEST_F(FileEditorCoreTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(::mkfifo(PathOf("PIPE.PIC").c_str(), 0644), 0);
    for (const std::string& name : {PathOf("PIPE.PIC"), std::string("/dev/zero")}) {
        log.asked.clear();
        EXPECT_FALSE(editor.Load(name)) << name;
        ASSERT_EQ(log.Codes(), std::vector<std::uint16_t>{edReadError}) << name;
        EXPECT_EQ(log.asked[0].text, name);
    }
}

TEST_F(FileEditorCoreTest, SavingThroughALinkKeepsTheLinkAndThePermissions) {
    WriteFile("REAL.PIC", "old");
    fs::permissions(PathOf("REAL.PIC"), fs::perms(0640));
    fs::create_symlink("REAL.PIC", PathOf("LINK.PIC"));
    editor.Load(PathOf("LINK.PIC"));
    Edit(editor, '!');
    ASSERT_TRUE(editor.Save());
    EXPECT_TRUE(fs::is_symlink(PathOf("LINK.PIC")));
    EXPECT_EQ(ReadFile("REAL.PIC"), "old!");
    EXPECT_EQ(fs::status(PathOf("REAL.PIC")).permissions(), fs::perms(0640));
    EXPECT_EQ(ReadFile("LINK.BAK"), "old");
    EXPECT_EQ(Listing(), (std::set<std::string>{"LINK.BAK", "LINK.PIC", "REAL.PIC"}));
}

TEST_F(FileEditorCoreTest, AFileChangedOnDiskIsOverwrittenOnlyWhenConfirmed) {
    // Another size, and the same size written later.
    for (const std::string theirs : {"theirs, longer", "MINE"}) {
        WriteFile("OUT.PIC", "mine");
        editor.Load(PathOf("OUT.PIC"));
        Edit(editor, '!');
        WriteFile("OUT.PIC", theirs);
        log.asked.clear();
        log.answers = {cmNo};
        EXPECT_FALSE(editor.Save()) << theirs;
        EXPECT_TRUE(editor.modified);
        EXPECT_EQ(ReadFile("OUT.PIC"), theirs);
        ASSERT_EQ(log.Codes(), std::vector<std::uint16_t>{edFileChanged}) << theirs;
        EXPECT_EQ(log.asked[0].text, PathOf("OUT.PIC"));
        // Closing asks to save, then asks again before overwriting.
        log.answers = {cmYes, cmNo};
        EXPECT_FALSE(editor.CanClose());
        EXPECT_EQ(ReadFile("OUT.PIC"), theirs);
        log.answers = {cmYes};
        EXPECT_TRUE(editor.Save());
        EXPECT_EQ(ReadFile("OUT.PIC"), "mine!");
        // What the editor wrote itself is no outside change.
        log.asked.clear();
        Edit(editor, '?');
        EXPECT_TRUE(editor.Save());
        EXPECT_TRUE(log.asked.empty());
    }
}

// Root may write anywhere, so the save runs in a child that has given root up.
TEST_F(FileEditorCoreTest, AReadOnlyDirectoryLeavesTheFileAndNamesIt) {
    constexpr int CannotDropRoot = 77;
    constexpr uid_t Nobody = 65534;
    WriteFile("RO.PIC", "old");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(PathOf("RO.PIC").c_str(), Nobody, Nobody), 0);
    }
    fs::permissions(dir, fs::perms(0555));
    pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(CannotDropRoot);
        editor.Load(PathOf("RO.PIC"));
        Edit(editor, 'x');
        bool reported = !editor.Save() && editor.modified &&
                        log.Codes() == std::vector<std::uint16_t>{edCreateError} &&
                        log.asked[0].text == PathOf("RO.PIC");
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(dir, fs::perms(0755));
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotDropRoot) GTEST_SKIP() << "root without setuid";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile("RO.PIC"), "old");
    EXPECT_EQ(Listing(), std::set<std::string>{"RO.PIC"});
}

// A second failed save must not lose the last complete copy either.
TEST_F(FileEditorCoreTest, AFullDiskLeavesTheFileAndItsBackupAsTheyWere) {
    fs::create_directory(dir / "disk");
    test_support::SmallTmpfs disk(dir / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    std::string program;
    while (program.size() < 20 * 1024)
        program += "        MOVLW   0x55    ; line " + std::to_string(program.size()) + "\r\n";
    WriteFile("disk/PROG.PIC", program);
    WriteFile("disk/PROG.BAK", "older");
    ASSERT_TRUE(editor.Load(PathOf("disk/PROG.PIC")));
    Edit(editor, '!');
    disk.Fill(dir / "disk" / "FILLER");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(editor.Save()) << attempt;
        EXPECT_TRUE(editor.modified);
        EXPECT_EQ(log.Codes().back(), edWriteError);
        EXPECT_EQ(log.asked.back().text, PathOf("disk/PROG.PIC"));
        EXPECT_EQ(ReadFile("disk/PROG.PIC"), program) << attempt;
        EXPECT_EQ(ReadFile("disk/PROG.BAK"), "older") << attempt;
        EXPECT_EQ(Listing("disk"), (std::set<std::string>{"FILLER", "PROG.BAK", "PROG.PIC"}));
    }
    fs::remove(dir / "disk" / "FILLER");
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(ReadFile("disk/PROG.PIC"), program + "!");
    EXPECT_EQ(ReadFile("disk/PROG.BAK"), program);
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

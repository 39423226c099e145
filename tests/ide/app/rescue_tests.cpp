// The texts kept when a signal ends zorbin.
#include "ide/app/rescue.h"
#include "ide/editor/editor_window.h"
#include "tests/ide/assemble/ide_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

TEST(RescueName, TheFirstFreeOfSaveThenSaveOneTwoAndSoOn) {
    std::set<std::string> taken;
    auto exists = [&](const std::string& name) { return taken.count(name) > 0; };
    EXPECT_EQ(ide::RescueName("prog.pic", exists), "prog.pic.save");
    taken = {"prog.pic.save", "prog.pic.save.1"};
    EXPECT_EQ(ide::RescueName("prog.pic", exists), "prog.pic.save.2");
}

class RescueTest : public ide_test::IdeFixture {
protected:
    ide::EditorWindow* Edited(const std::string& name, std::string_view typed) {
        ide::EditorWindow* window = ide::NewEditorWindow(*app_, name, true);
        window->Editor()->InsertText(typed);
        return window;
    }
    // Windows carry the full names.
    std::string Full(const std::string& name) const { return (work_ / name).string(); }
};

TEST_F(RescueTest, ModifiedTextsGoBesideTheirFilesUntitledOnesIntoTheCurrentDirectory) {
    fs::create_directory("sub");
    WriteFileBytes("sub/a.pic", "        NOP\r\n");
    WriteFileBytes("kept.pic", "        END\r\n");
    fs::permissions("sub/a.pic", fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    Edited("sub/a.pic", "X");
    ide::NewEditorWindow(*app_, "kept.pic", true); // unmodified: stays as it is
    Edited("", "one");
    Edited("", "two");
    app_->ClipboardWindow->Editor()->InsertText("clipboard");

    auto lines = ide::RescueModifiedTexts(*app_);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "zorbin: " + Full("sub/a.pic") + " gesichert als " + Full("sub/a.pic.save"),
                  "zorbin: Untitled gesichert als Untitled.save",
                  "zorbin: Untitled gesichert als Untitled.save.1",
              }));
    EXPECT_EQ(ReadFileBytes("sub/a.pic.save"), "X        NOP\r\n");
    EXPECT_EQ(ReadFileBytes("Untitled.save"), "one");
    EXPECT_EQ(ReadFileBytes("Untitled.save.1"), "two");
    EXPECT_EQ(fs::status("sub/a.pic.save").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists("kept.pic.save"));
    EXPECT_EQ(ReadFileBytes("sub/a.pic"), "        NOP\r\n");
}

TEST_F(RescueTest, AUtf8FileIsKeptInUtf8AsItsSaveWouldWriteIt) {
    WriteFileBytes("umlaut.pic", "; Zähler\n");
    Edited("umlaut.pic", "\x84"); // ä in code page 437
    ide::RescueModifiedTexts(*app_);
    EXPECT_EQ(ReadFileBytes("umlaut.pic.save"), "ä; Zähler\n");
}

// HOME for one test.
class HomeFolder {
public:
    explicit HomeFolder(const std::string& folder) {
        if (const char* home = std::getenv("HOME")) saved_ = home;
        setenv("HOME", folder.c_str(), 1);
    }
    ~HomeFolder() {
        if (saved_)
            setenv("HOME", saved_->c_str(), 1);
        else
            unsetenv("HOME");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(RescueTest, ATextWhoseFolderTakesNoFileGoesIntoTheHomeFolder) {
    fs::create_directory("home");
    HomeFolder home(Full("home"));
    Edited("gone/b.pic", "B"); // its directory does not exist
    auto lines = ide::RescueModifiedTexts(*app_);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "zorbin: " + Full("gone/b.pic") + " gesichert als " + Full("home/b.pic.save"));
    EXPECT_EQ(ReadFileBytes("home/b.pic.save"), "B");
}

TEST_F(RescueTest, AnExistingNameOrLinkIsNeverWrittenThroughAndAFailureIsReported) {
    HomeFolder home(Full("no-home"));
    WriteFileBytes("target", "not to be touched");
    fs::create_symlink("target", "a.pic.save");
    Edited("a.pic", "A");
    Edited("gone/b.pic", "B"); // its directory does not exist
    auto lines = ide::RescueModifiedTexts(*app_);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "zorbin: " + Full("a.pic") + " gesichert als " + Full("a.pic.save.1"));
    EXPECT_EQ(lines[1],
              "zorbin: " + Full("gone/b.pic") + " nicht gesichert: No such file or directory");
    EXPECT_EQ(ReadFileBytes("target"), "not to be touched");
    EXPECT_EQ(ReadFileBytes("a.pic.save.1"), "A");
}

} // namespace

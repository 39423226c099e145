// Where the hosts' INCLUDE looks for a file, on files in a temporary directory.
#include "asmcore/assembler.h"
#include "asmcore/include_files.h"
#include "common/dos_text_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using asmcore::IncludeCandidates;
using asmcore::IncludeFolders;
using Names = std::vector<std::string>;

TEST(IncludeCandidates, CurrentDirectoryThenSourceThenShared) {
    const IncludeFolders folders = {"src/", "/usr/share/pic16c71-tools/"};
    EXPECT_EQ(IncludeCandidates("p16c71.inc", folders),
              (Names{"p16c71.inc", "src/p16c71.inc", "/usr/share/pic16c71-tools/p16c71.inc"}));
    EXPECT_EQ(IncludeCandidates("sub/defs.inc", {"", "/s/"}),
              (Names{"sub/defs.inc", "/s/sub/defs.inc"}));
    EXPECT_EQ(IncludeCandidates("/abs/defs.inc", folders), Names{"/abs/defs.inc"});
    EXPECT_EQ(IncludeCandidates("", folders), Names{""});
}

// Each file holds its own folder's name as its first line, so the test sees which was read.
class IncludeLookup : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("include_lookup_" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        for (const char* folder : {"work", "src", "share"})
            fs::create_directories(root_ / folder);
        previous_ = fs::current_path();
        fs::current_path(root_ / "work");
        asmcore::InitCore();
        asmcore::IncludeDepth = 0;
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    void Place(const char* folder, const std::string& name) {
        std::ofstream(root_ / folder / name, std::ios::binary) << folder << "\r\n";
    }

    // The first line of the file that INCLUDE name opens, or the error text.
    std::string Include(const std::string& name) {
        asmcore::ErrorText.clear();
        asmcore::IncludeDepth = 0;
        sources_.IncludeFiles[1].Close();
        asmcore::PushIncludeFile(sources_, name, 1, common::OpenForRead,
                                 {(root_ / "src/").string(), (root_ / "share/").string()});
        if (!asmcore::ErrorText.empty()) return asmcore::ErrorText;
        std::string line;
        sources_.IncludeFiles[1].ReadLine(line);
        return line;
    }

    fs::path root_;
    common::IncludeStack sources_;

private:
    fs::path previous_;
};

TEST_F(IncludeLookup, TheFirstFolderThatHasTheNameWins) {
    EXPECT_EQ(Include("defs.inc"), "kann Datei \"defs.inc\" nicht finden");
    Place("share", "defs.inc");
    EXPECT_EQ(Include("defs.inc"), "share");
    Place("src", "defs.inc");
    EXPECT_EQ(Include("defs.inc"), "src");
    Place("work", "defs.inc");
    EXPECT_EQ(Include("defs.inc"), "work");
    EXPECT_EQ(asmcore::IncludeDepth, 1);
}

// Something that has the name but is no readable file ends the search there.
TEST_F(IncludeLookup, ANameThatIsThereButNoFileIsNotLookedForFurther) {
    Place("src", "defs.inc");
    fs::create_directory(root_ / "work/defs.inc");
    EXPECT_EQ(Include("defs.inc"), "kann Datei \"defs.inc\" nicht finden");
}

} // namespace

#include "platform/filedialogs/directory_lister.h"
#include "tests/platform/filedialogs/temp_tree.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform_test {
namespace {

using namespace platform;

struct ListCase {
    const char* wildcard;
    std::vector<DirectoryEntry> entries;
};

class ListDirectoryTest : public ::testing::TestWithParam<ListCase> {};

// Up first, then the directories, then the matching files; hidden ones stay hidden.
TEST_P(ListDirectoryTest, ListsSubdirectoriesAndMatchingFiles) {
    TempTree tree = SampleTree();
    EXPECT_EQ(ListDirectory(tree.Root(), GetParam().wildcard), GetParam().entries);
}

const DirectoryEntry Up{"..", true};
const DirectoryEntry Alpha{"alpha", true};
const DirectoryEntry Sub{"Sub", true};

INSTANTIATE_TEST_SUITE_P(
    Wildcards, ListDirectoryTest,
    ::testing::Values(
        ListCase{"*.PIC", {Up, Alpha, Sub, {"other.pic"}, {"Prog.PIC"}}},
        ListCase{"*.prn", {Up, Alpha, Sub, {"data.PRN"}}},
        ListCase{
            "*.*",
            {Up, Alpha, Sub, {"data.PRN"}, {"noext"}, {"other.pic"}, {"Prog.PIC"}, {"Readme.txt"}}},
        ListCase{"*.ASM", {Up, Alpha, Sub}},
        // A wildcard that starts with a dot asks for hidden files.
        ListCase{".*.pic", {Up, Alpha, Sub, {".hidden.pic"}}}));

TEST(ListDirectory, HasNoWayUpAtTheRoot) {
    std::vector<DirectoryEntry> entries = ListDirectory("/", "*");
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.front().name, "..");
}

TEST(ListDirectory, MissingDirectoryListsOnlyTheWayUp) {
    TempTree tree{};
    EXPECT_EQ(ListDirectory(tree.Root() / "gone", "*"), std::vector<DirectoryEntry>{Up});
}

TEST(DirectoryTree, RunsFromTheRootDownAndShowsTheChildren) {
    TempTree tree = SampleTree();
    std::vector<TreeEntry> entries = DirectoryTree(tree.Root() / "Sub");
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.front().name, "/");
    EXPECT_EQ(entries.front().depth, 0);
    const TreeEntry& sub = entries[entries.size() - 2];
    const TreeEntry& deep = entries.back();
    EXPECT_EQ(sub.path, tree.Root() / "Sub");
    EXPECT_EQ(sub.name, "Sub");
    EXPECT_EQ(deep.path, tree.Root() / "Sub" / "deep");
    EXPECT_EQ(deep.depth, sub.depth + 1);
    // Each ancestor one level below the one before it, each path its parent's child.
    for (std::size_t i = 1; i + 1 < entries.size(); ++i) {
        EXPECT_EQ(entries[i].depth, static_cast<int>(i));
        EXPECT_EQ(entries[i].path.parent_path(), entries[i - 1].path);
    }
}

TEST(Subdirectories, AreSortedWithoutHiddenOnes) {
    TempTree tree = SampleTree();
    EXPECT_EQ(Subdirectories(tree.Root()), (std::vector<std::string>{"alpha", "Sub"}));
}

} // namespace
} // namespace platform_test

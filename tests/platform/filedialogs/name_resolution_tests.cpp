#include "platform/filedialogs/name_resolution.h"
#include "tests/platform/filedialogs/temp_tree.h"

#include <gtest/gtest.h>
#include <string>

namespace platform_test {
namespace {

using namespace platform;
using Kind = NameResolution::Kind;

TEST(SplitDirectoryPart, EndsTheDirectoryAtBackslashColonOrSlash) {
    struct Case {
        const char* text;
        const char* directory;
        const char* name;
    };
    for (Case c : {Case{"PROG.PIC", "", "PROG.PIC"}, Case{"C:PROG.PIC", "C:", "PROG.PIC"},
                   Case{"C:\\WORK\\PROG.PIC", "C:\\WORK\\", "PROG.PIC"},
                   Case{"a/b\\c:d/e.f", "a/b\\c:d/", "e.f"}, Case{"sub/", "sub/", ""}}) {
        NameParts parts = SplitDirectoryPart(c.text);
        EXPECT_EQ(parts.directory, c.directory) << c.text;
        EXPECT_EQ(parts.name, c.name) << c.text;
    }
}

struct ResolveCase {
    const char* typed;
    Kind kind;
    std::string directory; // relative to the tree, ".." its parent, "" the tree itself
    const char* wildcard;  // List
    const char* fileName;  // File, relative to the tree
};

class ResolveFileNameTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveFileNameTest, TellsDirectoriesPatternsAndFiles) {
    TempTree tree = SampleTree();
    const ResolveCase& c = GetParam();
    NameResolution found = ResolveFileName(tree.Root(), "*.PIC", c.typed);
    ASSERT_EQ(found.kind, c.kind) << c.typed;
    if (c.kind == Kind::InvalidDirectory) return;
    fs::path directory = c.directory == ".."   ? tree.Root().parent_path()
                         : c.directory.empty() ? tree.Root()
                                               : tree.Root() / c.directory;
    EXPECT_EQ(found.directory, directory) << c.typed;
    if (c.kind == Kind::List) {
        EXPECT_EQ(found.wildcard, c.wildcard) << c.typed;
    } else {
        EXPECT_EQ(found.fileName, tree(c.fileName)) << c.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResolveFileNameTest,
    ::testing::Values(ResolveCase{"", Kind::List, "", "*.PIC", ""},
                      ResolveCase{"Sub", Kind::List, "Sub", "*.PIC", ""},
                      ResolveCase{"Sub/", Kind::List, "Sub", "*.PIC", ""},
                      ResolveCase{"..", Kind::List, "..", "*.PIC", ""},
                      ResolveCase{"*.txt", Kind::List, "", "*.txt", ""},
                      ResolveCase{"Sub/*.asm", Kind::List, "Sub", "*.asm", ""},
                      ResolveCase{"Prog.PIC", Kind::File, "", "", "Prog.PIC"},
                      // A file need not exist: it is the name to create or edit.
                      ResolveCase{"new.pic", Kind::File, "", "", "new.pic"},
                      ResolveCase{"Sub/inner.pic", Kind::File, "Sub", "", "Sub/inner.pic"},
                      ResolveCase{"Sub/deep/../../Prog.PIC", Kind::File, "", "", "Prog.PIC"},
                      // No directory "C:" here: the colon is part of the name.
                      ResolveCase{"C:Prog.PIC", Kind::File, "", "", "C:Prog.PIC"},
                      ResolveCase{"nowhere/x.pic", Kind::InvalidDirectory, "", "", ""},
                      ResolveCase{"nowhere/*.pic", Kind::InvalidDirectory, "", "", ""}));

TEST(ResolveFileName, TakesAnAbsoluteNameAsItStands) {
    TempTree tree = SampleTree();
    NameResolution found = ResolveFileName(tree.Root() / "Sub", "*", tree("alpha/Mixed.Case"));
    EXPECT_EQ(found.kind, Kind::File);
    EXPECT_EQ(found.fileName, tree("alpha/Mixed.Case"));
}

TEST(ExistingDirectory, IsNormalAndWithoutATrailingSlash) {
    TempTree tree = SampleTree();
    EXPECT_EQ(ExistingDirectory(tree.Root(), "Sub/deep/"), tree.Root() / "Sub" / "deep");
    EXPECT_EQ(ExistingDirectory(tree.Root() / "Sub", ""), tree.Root() / "Sub");
    EXPECT_EQ(ExistingDirectory(tree.Root(), "/"), fs::path("/"));
    EXPECT_EQ(ExistingDirectory(tree.Root(), "Prog.PIC"), std::nullopt);
}

} // namespace
} // namespace platform_test

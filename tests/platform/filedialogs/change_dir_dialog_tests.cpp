#include "platform/dialogs/history_store.h"
#include "platform/filedialogs/change_dir_dialog.h"
#include "platform/filedialogs/name_resolution.h"
#include "tests/platform/filedialogs/file_dialogs_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace platform_test {
namespace {

class ChangeDirDialogTest : public FileDialogsTest {};

struct ChangeCase {
    const char* name;
    std::string typed;
    std::string directory; // relative to the tree, ".." its parent
};

class TypedDirectories : public ChangeDirDialogTest,
                         public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TypedDirectories, BecomeTheCurrentDirectory) {
    const ChangeCase& c = GetParam();
    input.AddText(c.typed.empty() ? tree("alpha") : c.typed); // empty: the absolute name
    input.AddKeys({kbEnter});
    EXPECT_EQ(app.ExecuteDialog(std::make_unique<ChangeDirDialog>(), nullptr), cmOK);
    fs::path expected = c.directory == ".." ? tree.Root().parent_path() : tree.Root() / c.directory;
    EXPECT_EQ(fs::current_path(), expected);
    ASSERT_FALSE(HistoryEntries(0).empty());
    EXPECT_EQ(HistoryEntries(0).front(), expected.string());
}

INSTANTIATE_TEST_SUITE_P(ChangeDirDialog, TypedDirectories,
                         ::testing::Values(ChangeCase{"Relative", "Sub/deep", "Sub/deep"},
                                           ChangeCase{"Absolute", "", "alpha"},
                                           ChangeCase{"Up", "..", ".."}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ChangeDirDialogTest, WalkingTheTreeAndOkChangesToTheDirectoryReached) {
    auto dialog = std::make_unique<ChangeDirDialog>();
    ChangeDirDialog* shown = dialog.get();
    Check([&] {
        EXPECT_EQ(shown->NameLine()->Text(), tree.Root().string());
        EXPECT_EQ(shown->Tree()->FocusedEntry()->path, tree.Root());
        EXPECT_EQ(shown->Tree()->Entries().back().name, "Sub");
        EXPECT_TRUE(ScreenShows("alpha"));
    });
    input.AddKeys({kbTab, kbDown, kbDown}); // past alpha to Sub
    Check([&] { EXPECT_EQ(shown->NameLine()->Text(), tree("Sub")); });
    input.AddKeys({kbEnter});
    Check([&] {
        EXPECT_EQ(shown->Directory(), tree.Root() / "Sub");
        EXPECT_EQ(shown->Tree()->FocusedEntry()->path, tree.Root() / "Sub");
        EXPECT_EQ(shown->Tree()->Entries().back().path, tree.Root() / "Sub" / "deep");
        EXPECT_EQ(fs::current_path(), tree.Root()); // only OK changes it
    });
    input.AddKeys({kbDown, kbEnter, kbTab, kbEnter}); // into deep, then OK
    EXPECT_EQ(app.ExecuteDialog(std::move(dialog), nullptr), cmOK);
    EXPECT_EQ(fs::current_path(), tree.Root() / "Sub" / "deep");
}

TEST_F(ChangeDirDialogTest, DirectoryThatDoesNotExistIsReportedAndNothingChanges) {
    auto dialog = std::make_unique<ChangeDirDialog>();
    ChangeDirDialog* shown = dialog.get();
    input.AddText("nowhere");
    input.AddKeys({kbEnter});
    Check([&] { EXPECT_TRUE(ScreenShows(std::string(InvalidDirectoryText))); });
    input.AddKeys({kbEnter});
    Check([&] { EXPECT_EQ(shown->NameLine()->Text(), "nowhere"); });
    input.AddKeys({kbEsc});
    EXPECT_EQ(app.ExecuteDialog(std::move(dialog), nullptr), cmCancel);
    EXPECT_EQ(fs::current_path(), tree.Root());
}

TEST_F(ChangeDirDialogTest, CancelKeepsTheCurrentDirectory) {
    input.AddText("Sub");
    input.AddKeys({kbEsc});
    EXPECT_EQ(app.ExecuteDialog(std::make_unique<ChangeDirDialog>(), nullptr), cmCancel);
    EXPECT_EQ(fs::current_path(), tree.Root());
}

} // namespace
} // namespace platform_test

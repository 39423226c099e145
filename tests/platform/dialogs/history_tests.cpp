#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/history_store.h"
#include "platform/dialogs/input_line.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

class HistoryTest : public DialogTest {
protected:
    void SetUp() override { ClearHistory(); }
    void TearDown() override { ClearHistory(); }

    // Two input lines sharing no list, as the replace dialog has them.
    std::unique_ptr<Dialog> TwoLines() {
        auto dialog = std::make_unique<Dialog>(Rect(0, 0, 40, 12), "Replace");
        auto* find = dialog->Insert(std::make_unique<InputLine>(Rect(3, 3, 34, 4), 80));
        dialog->Insert(std::make_unique<History>(Rect(34, 3, 37, 4), find, 10));
        auto* change = dialog->Insert(std::make_unique<InputLine>(Rect(3, 6, 34, 7), 80));
        dialog->Insert(std::make_unique<History>(Rect(34, 6, 37, 7), change, 11));
        dialog->Insert(std::make_unique<Button>(Rect(17, 9, 27, 11), "O~K~", cmOK, bfDefault));
        return dialog;
    }
};

TEST_F(HistoryTest, StoreKeepsMostRecentFirstWithoutDuplicatesOrEmptyTexts) {
    for (const char* text : {"a", "b", "", "a", "c"})
        HistoryAdd(10, text);
    HistoryAdd(11, "other");
    EXPECT_EQ(HistoryEntries(10), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(HistoryEntries(11), std::vector<std::string>{"other"});
    EXPECT_TRUE(HistoryEntries(12).empty());

    for (std::size_t i = 0; i < HistoryLimit + 5; ++i)
        HistoryAdd(12, std::to_string(i));
    EXPECT_EQ(HistoryEntries(12).size(), HistoryLimit);
    EXPECT_EQ(HistoryEntries(12).front(), std::to_string(HistoryLimit + 4));
}

TEST_F(HistoryTest, ListsAreFilledWhenTheDialogEndsWithOKOnly) {
    DataRecord record{std::string("alpha"), std::string("beta")};
    input.AddKeys({kbEsc});
    app.ExecuteDialog(TwoLines(), &record);
    EXPECT_TRUE(HistoryEntries(10).empty());

    input.AddKeys({kbEnter});
    EXPECT_EQ(app.ExecuteDialog(TwoLines(), &record), cmOK);
    EXPECT_EQ(HistoryEntries(10), std::vector<std::string>{"alpha"});
    EXPECT_EQ(HistoryEntries(11), std::vector<std::string>{"beta"});
}

TEST_F(HistoryTest, DropDownOffersEntriesAndTheChosenOneBecomesTheText) {
    HistoryAdd(10, "older");
    HistoryAdd(10, "newer");
    DataRecord record{std::string("typed"), std::string("")};
    input.AddKeys({kbDown});
    Check([&] {
        // The drop-down lies under the first input line, most recent entry first.
        Dialog* dialog = static_cast<Dialog*>(app.GetDesktop()->Current());
        auto* dropDown = dynamic_cast<HistoryWindow*>(dialog->Current());
        ASSERT_NE(dropDown, nullptr);
        EXPECT_EQ(dropDown->List()->Items(), (std::vector<std::string>{"newer", "older"}));
        Point first = dropDown->List()->MakeGlobal({1, 0});
        EXPECT_EQ(screen.TextAt(first.x, first.y, 5), "newer");
        EXPECT_EQ(dialog->MakeLocal(dropDown->MakeGlobal({0, 0})), (Point{2, 2}));
    });
    input.AddKeys({kbDown, kbEnter, kbEnter});
    EXPECT_EQ(app.ExecuteDialog(TwoLines(), &record), cmOK);
    EXPECT_EQ(record, (DataRecord{std::string("older"), std::string("")}));
}

TEST_F(HistoryTest, ClickOpensDropDownOfItsOwnListAndEscKeepsText) {
    HistoryAdd(11, "entry");
    DataRecord record{std::string("one"), std::string("two")};
    Check([&] {
        auto* dialog = static_cast<Dialog*>(app.GetDesktop()->Current());
        input.AddClick(dialog->Children()[4]->MakeGlobal({1, 0})); // the second list's arrow
        Check([dialog] {
            auto* dropDown = dynamic_cast<HistoryWindow*>(dialog->Current());
            ASSERT_NE(dropDown, nullptr);
            EXPECT_EQ(dropDown->List()->Items(), std::vector<std::string>{"entry"});
        });
        input.AddKeys({kbEsc, kbEnter});
    });
    EXPECT_EQ(app.ExecuteDialog(TwoLines(), &record), cmOK);
    EXPECT_EQ(record, (DataRecord{std::string("one"), std::string("two")}));
}

} // namespace
} // namespace platform_test

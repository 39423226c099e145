// The find and replace dialogs: their controls in order, and their data records.
#include "ide/editor/search_dialogs.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// One control as the tests see it: its kind, rectangle and what it says or links to.
struct Control {
    std::string kind;
    Rect bounds;
    std::string detail;
    friend bool operator==(const Control&, const Control&) = default;
};

std::ostream& operator<<(std::ostream& out, const Control& c) {
    return out << c.kind << " (" << c.bounds.a.x << ", " << c.bounds.a.y << ")-(" << c.bounds.b.x
               << ", " << c.bounds.b.y << ") " << c.detail;
}

// The dialog's controls in insertion order (the frame left out), input lines numbered from 1.
std::vector<Control> ControlsOf(const Dialog& dialog) {
    std::vector<Control> controls;
    std::vector<const View*> inputs;
    auto inputNumber = [&](const View* view) {
        for (std::size_t i = 0; i < inputs.size(); ++i)
            if (inputs[i] == view) return "input " + std::to_string(i + 1);
        return std::string("?");
    };
    for (View* view : dialog.Children()) {
        if (auto* input = dynamic_cast<InputLine*>(view)) {
            inputs.push_back(input);
            controls.push_back({"input", view->Bounds(), std::to_string(input->MaxLength())});
        } else if (auto* label = dynamic_cast<Label*>(view)) {
            controls.push_back(
                {"label", view->Bounds(), label->Text() + " > " + inputNumber(label->Link())});
        } else if (auto* history = dynamic_cast<History*>(view)) {
            controls.push_back(
                {"history", view->Bounds(),
                 std::to_string(history->HistoryId()) + " > " + inputNumber(history->Link())});
        } else if (auto* boxes = dynamic_cast<CheckBoxes*>(view)) {
            std::string items;
            for (const auto& item : boxes->Items())
                items += (items.empty() ? "" : "|") + item;
            controls.push_back({"checks", view->Bounds(), items});
        } else if (auto* button = dynamic_cast<Button*>(view)) {
            controls.push_back({"button", view->Bounds(),
                                button->Title() + " " + std::to_string(button->Command()) +
                                    ((button->Flags() & bfDefault) ? " default" : "")});
        }
    }
    return controls;
}

TEST(SearchDialogs, FindHasItsControlsAndCarriesTextAndOptions) {
    auto dialog = ide::BuildFindDialog();
    EXPECT_EQ(dialog->Title(), "Find");
    EXPECT_EQ(dialog->Size(), (Point{38, 12}));
    EXPECT_TRUE(dialog->options & ofCentered);
    const std::vector<Control> expected = {
        {"input", Rect(3, 3, 32, 4), "80"},
        {"label", Rect(2, 2, 15, 3), "~T~ext to find > input 1"},
        {"history", Rect(32, 3, 35, 4), "10 > input 1"},
        {"checks", Rect(3, 5, 35, 7), "~C~ase sensitive|~W~hole words only"},
        {"button", Rect(14, 9, 24, 11), "O~K~ 10 default"},
        {"button", Rect(26, 9, 36, 11), "Cancel 11"},
    };
    EXPECT_EQ(ControlsOf(*dialog), expected);
    EXPECT_EQ(dialog->Current(), dialog->Children()[1]); // the input line, after the frame

    DataRecord record = ide::ToRecord(FindData{"abc", 0x0003});
    std::size_t at = 0;
    dialog->SetData(record, at);
    DataRecord back;
    dialog->GetData(back);
    EXPECT_EQ(back, record);
    FindData data;
    ide::FromRecord(back, data);
    EXPECT_EQ(data.find, "abc");
    EXPECT_EQ(data.options, 0x0003);
}

TEST(SearchDialogs, ReplaceHasItsControlsAndCarriesBothTextsAndOptions) {
    auto dialog = ide::BuildReplaceDialog();
    EXPECT_EQ(dialog->Title(), "Replace");
    EXPECT_EQ(dialog->Size(), (Point{40, 16}));
    EXPECT_TRUE(dialog->options & ofCentered);
    const std::vector<Control> expected = {
        {"input", Rect(3, 3, 34, 4), "80"},
        {"label", Rect(2, 2, 15, 3), "~T~ext to find > input 1"},
        {"history", Rect(34, 3, 37, 4), "10 > input 1"},
        {"input", Rect(3, 6, 34, 7), "80"},
        {"label", Rect(2, 5, 12, 6), "~N~ew text > input 2"},
        {"history", Rect(34, 6, 37, 7), "11 > input 2"},
        {"checks", Rect(3, 8, 37, 12),
         "~C~ase sensitive|~W~hole words only|~P~rompt on replace|~R~eplace all"},
        {"button", Rect(17, 13, 27, 15), "O~K~ 10 default"},
        {"button", Rect(28, 13, 38, 15), "Cancel 11"},
    };
    EXPECT_EQ(ControlsOf(*dialog), expected);
    EXPECT_EQ(dialog->Current(), dialog->Children()[1]);

    DataRecord record = ide::ToRecord(ReplaceData{"abc", "def", 0x000A});
    std::size_t at = 0;
    dialog->SetData(record, at);
    DataRecord back;
    dialog->GetData(back);
    EXPECT_EQ(back, record);
    ReplaceData data;
    ide::FromRecord(back, data);
    EXPECT_EQ(data.find, "abc");
    EXPECT_EQ(data.replace, "def");
    EXPECT_EQ(data.options, 0x000A);
}

} // namespace

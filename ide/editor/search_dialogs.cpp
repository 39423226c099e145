#include "ide/editor/search_dialogs.h"

#include "platform/core/commands.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"

namespace ide {

using namespace platform;

namespace {

constexpr std::uint16_t FindHistory = 10;
constexpr std::uint16_t ReplaceHistory = 11;

std::unique_ptr<Dialog> SearchDialog(const Rect& bounds, const char* title) {
    auto dialog = std::make_unique<Dialog>(bounds, title);
    dialog->options |= ofCentered;
    return dialog;
}

// An input line of at most 80 characters with its label and history list.
void AddTextField(Dialog& dialog, int y, int right, const char* label, int labelRight,
                  std::uint16_t history) {
    auto* input =
        dialog.Insert(std::make_unique<InputLine>(Rect(3, y, right, y + 1), MaxFindLength));
    dialog.Insert(std::make_unique<Label>(Rect(2, y - 1, labelRight, y), label, input));
    dialog.Insert(std::make_unique<History>(Rect(right, y, right + 3, y + 1), input, history));
}

void AddButtons(Dialog& dialog, int okX, int cancelX, int y) {
    dialog.Insert(std::make_unique<Button>(Rect(okX, y, okX + 10, y + 2), "O~K~", cmOK, bfDefault));
    dialog.Insert(
        std::make_unique<Button>(Rect(cancelX, y, cancelX + 10, y + 2), "Cancel", cmCancel));
}

const std::string& Text(const DataRecord& record, std::size_t i) {
    return std::get<std::string>(record.at(i));
}

std::uint16_t Word(const DataRecord& record, std::size_t i) {
    return std::get<std::uint16_t>(record.at(i));
}

} // namespace

std::unique_ptr<Dialog> BuildFindDialog() {
    auto dialog = SearchDialog(Rect(0, 0, 38, 12), "Find");
    AddTextField(*dialog, 3, 32, "~T~ext to find", 15, FindHistory);
    dialog->Insert(std::make_unique<CheckBoxes>(
        Rect(3, 5, 35, 7), std::vector<std::string>{"~C~ase sensitive", "~W~hole words only"}));
    AddButtons(*dialog, 14, 26, 9);
    return dialog;
}

std::unique_ptr<Dialog> BuildReplaceDialog() {
    auto dialog = SearchDialog(Rect(0, 0, 40, 16), "Replace");
    AddTextField(*dialog, 3, 34, "~T~ext to find", 15, FindHistory);
    AddTextField(*dialog, 6, 34, "~N~ew text", 12, ReplaceHistory);
    dialog->Insert(std::make_unique<CheckBoxes>(
        Rect(3, 8, 37, 12), std::vector<std::string>{"~C~ase sensitive", "~W~hole words only",
                                                     "~P~rompt on replace", "~R~eplace all"}));
    AddButtons(*dialog, 17, 28, 13);
    return dialog;
}

DataRecord ToRecord(const FindData& data) {
    return {data.find, data.options};
}

DataRecord ToRecord(const ReplaceData& data) {
    return {data.find, data.replace, data.options};
}

void FromRecord(const DataRecord& record, FindData& data) {
    data.find = Text(record, 0);
    data.options = Word(record, 1);
}

void FromRecord(const DataRecord& record, ReplaceData& data) {
    data.find = Text(record, 0);
    data.replace = Text(record, 1);
    data.options = Word(record, 2);
}

} // namespace ide

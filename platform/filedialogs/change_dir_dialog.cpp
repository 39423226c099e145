#include "platform/filedialogs/change_dir_dialog.h"

#include "platform/core/commands.h"
#include "platform/core/screen_names.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog_commands.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"
#include "platform/filedialogs/name_resolution.h"

#include <system_error>

namespace platform {

namespace {

const Rect DialogBounds(0, 0, 52, 18);
const Rect NameLabelBounds(2, 2, 19, 3);
const Rect NameBounds(3, 3, 46, 4);
const Rect NameHistoryBounds(46, 3, 49, 4);
const Rect TreeLabelBounds(2, 5, 19, 6);
const Rect TreeBounds(3, 6, 36, 16);
const Rect TreeBarBounds(36, 6, 37, 16);
const Rect OkButtonBounds(39, 6, 49, 8);
const Rect CancelButtonBounds(39, 9, 49, 11);

} // namespace

ChangeDirDialog::ChangeDirDialog(std::uint16_t historyNumber)
    : Dialog(DialogBounds, "Change Directory"), directory_(CurrentDirectory()) {
    options |= ofCentered;
    name_ = Insert(std::make_unique<InputLine>(NameBounds, FileNameLimit));
    Insert(std::make_unique<Label>(NameLabelBounds, "Directory ~n~ame", name_));
    Insert(std::make_unique<History>(NameHistoryBounds, name_, historyNumber));
    auto* bar = Insert(std::make_unique<ScrollBar>(TreeBarBounds));
    tree_ = Insert(std::make_unique<DirectoryTreeList>(TreeBounds, bar));
    Insert(std::make_unique<Label>(TreeLabelBounds, "Directory ~t~ree", tree_));
    Insert(std::make_unique<Button>(OkButtonBounds, "O~K~", cmOK, bfDefault));
    Insert(std::make_unique<Button>(CancelButtonBounds, "Cancel", cmCancel));
    ShowTree(directory_);
}

void ChangeDirDialog::ShowTree(const std::filesystem::path& directory) {
    directory_ = directory;
    tree_->ShowTree(directory_);
    name_->SetText(NameForScreen(directory_.string()));
}

std::string ChangeDirDialog::LineName() const {
    const std::string& text = name_->Text();
    const TreeEntry* entry = tree_->FocusedEntry();
    if (entry != nullptr && text == NameForScreen(entry->path.string())) return entry->path;
    return NameForSystem(text);
}

bool ChangeDirDialog::ChangeDirectory() {
    auto directory = ExistingDirectory(directory_, LineName());
    std::error_code error;
    if (directory) std::filesystem::current_path(*directory, error);
    if (!directory || error) {
        MessageBox(InvalidDirectoryText, mfError | mfOKButton);
        return false;
    }
    name_->SetText(NameForScreen(directory->string()));
    return true;
}

void ChangeDirDialog::HandleEvent(Event& event) {
    if (event.what == evCommand && event.message.command == cmOK && !ChangeDirectory()) {
        ClearEvent(event);
        return;
    }
    Dialog::HandleEvent(event);
    if (event.what != evBroadcast || event.message.infoPtr != tree_) return;
    const TreeEntry* entry = tree_->FocusedEntry();
    if (entry == nullptr) return;
    if (event.message.command == cmListItemFocused) {
        name_->SetText(NameForScreen(entry->path.string()));
        ClearEvent(event);
    } else if (event.message.command == cmListItemSelected) {
        std::filesystem::path chosen = entry->path; // the entry goes with the old tree
        ShowTree(chosen);
        ClearEvent(event);
    }
}

} // namespace platform

#include "platform/filedialogs/file_dialog.h"

#include "platform/core/commands.h"
#include "platform/core/screen_names.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog_commands.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/message_box.h"
#include "platform/filedialogs/directory_lister.h"

namespace platform {

namespace {

// Name line and list on the left, the buttons on the right, the directory at the bottom.
const Rect DialogBounds(0, 0, 54, 19);
const Rect NameBounds(3, 3, 37, 4);
const Rect NameHistoryBounds(37, 3, 40, 4);
const Rect ListLabelBounds(2, 5, 10, 6);
const Rect ListBounds(3, 6, 37, 16);
const Rect ListBarBounds(37, 6, 38, 16);
const Rect DefaultButtonBounds(41, 3, 51, 5);
const Rect CancelButtonBounds(41, 6, 51, 8);
const Rect InfoBounds(2, 17, 52, 18);

} // namespace

FileDialog::FileDialog(const std::string& wildcard, std::string title, std::string inputLabel,
                       FileDialogButton button, std::uint16_t historyNumber)
    : Dialog(DialogBounds, std::move(title)), directory_(CurrentDirectory()) {
    options |= ofCentered;
    name_ = Insert(std::make_unique<InputLine>(NameBounds, FileNameLimit));
    int labelEnd = NameBounds.a.x + TildeTextWidth(inputLabel) + 1;
    Insert(std::make_unique<Label>(
        Rect(NameBounds.a.x - 1, NameBounds.a.y - 1, labelEnd, NameBounds.a.y),
        std::move(inputLabel), name_));
    Insert(std::make_unique<History>(NameHistoryBounds, name_, historyNumber));
    auto* bar = Insert(std::make_unique<ScrollBar>(ListBarBounds));
    files_ = Insert(std::make_unique<FileList>(ListBounds, bar));
    Insert(std::make_unique<Label>(ListLabelBounds, "~F~iles", files_));
    Insert(std::make_unique<Button>(DefaultButtonBounds,
                                    button == FileDialogButton::Open ? "~O~pen" : "O~K~", cmOK,
                                    bfDefault));
    Insert(std::make_unique<Button>(CancelButtonBounds, "Cancel", cmCancel));
    info_ = Insert(std::make_unique<PathLine>(InfoBounds));
    ShowName(NameForSystem(wildcard));
}

void FileDialog::ShowDirectory(const std::filesystem::path& directory, std::string wildcard) {
    directory_ = directory;
    wildcard_ = std::move(wildcard);
    files_->SetEntries(ListDirectory(directory_, wildcard_));
    info_->SetText(NameForScreen((directory_ / wildcard_).string()));
}

NameResolution FileDialog::ShowName(const std::string& name) {
    NameResolution found = ResolveFileName(directory_, wildcard_, name);
    switch (found.kind) {
    case NameResolution::Kind::List:
        ShowDirectory(found.directory, found.wildcard);
        name_->SetText(NameForScreen(wildcard_));
        break;
    case NameResolution::Kind::File:
        ShowDirectory(found.directory, wildcard_);
        chosen_ = found.fileName;
        name_->SetText(NameForScreen(found.fileName));
        break;
    case NameResolution::Kind::InvalidDirectory:
        name_->SetText(NameForScreen(name));
        break;
    }
    return found;
}

std::string FileDialog::EntryName(const DirectoryEntry& entry) const {
    return entry.isDirectory ? entry.name + '/' + wildcard_ : entry.name;
}

std::string FileDialog::LineName() const {
    const std::string& text = name_->Text();
    const DirectoryEntry* entry = files_->FocusedEntry();
    if (entry != nullptr && text == NameForScreen(EntryName(*entry))) return EntryName(*entry);
    if (!chosen_.empty() && text == NameForScreen(chosen_)) return chosen_;
    return NameForSystem(text);
}

bool FileDialog::TakeName() {
    NameResolution found = ShowName(LineName());
    if (found.kind == NameResolution::Kind::InvalidDirectory)
        MessageBox(InvalidDirectoryText, mfError | mfOKButton);
    return found.kind == NameResolution::Kind::File;
}

void FileDialog::ShowFocusedEntry() {
    const DirectoryEntry* entry = files_->FocusedEntry();
    if (entry == nullptr) return;
    name_->SetText(NameForScreen(EntryName(*entry)));
}

void FileDialog::HandleEvent(Event& event) {
    if (event.what == evCommand && event.message.command == cmOK && !TakeName()) {
        ClearEvent(event);
        return;
    }
    Dialog::HandleEvent(event);
    if (event.what != evBroadcast || event.message.infoPtr != files_) return;
    if (event.message.command == cmListItemFocused) {
        ShowFocusedEntry();
        ClearEvent(event);
    } else if (event.message.command == cmListItemSelected) {
        ShowFocusedEntry();
        ClearEvent(event);
        Event take = Event::Command(cmOK, this);
        HandleEvent(take);
    }
}

void FileDialog::GetData(DataRecord& record) const {
    std::size_t at = record.size(); // the name line comes first
    Dialog::GetData(record);
    record.at(at) = LineName();
}

void FileDialog::SetData(const DataRecord& record, std::size_t& at) {
    Dialog::SetData(record, at);
    ShowName(name_->Text());
}

} // namespace platform

// The change-directory dialog: a name line (starting with the current directory) with its
// history, a list to walk the directory tree, OK and Cancel. OK makes the named directory the
// process's current directory.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/filedialogs/file_list.h"

#include <cstdint>
#include <filesystem>

namespace platform {

class ChangeDirDialog : public Dialog {
public:
    explicit ChangeDirDialog(std::uint16_t historyNumber = 0);

    // The directory the tree is shown around; relative names are taken from it.
    const std::filesystem::path& Directory() const { return directory_; }
    InputLine* NameLine() const { return name_; }
    DirectoryTreeList* Tree() const { return tree_; }

    // cmOK changes the current directory and ends the dialog, or reports a name that is no
    // directory and goes on. The tree's focused entry shows in the name line; a chosen one
    // becomes the directory the tree is shown around.
    void HandleEvent(Event& event) override;

private:
    bool ChangeDirectory();
    // The directory the name line names: a focused entry shown unchanged keeps its bytes.
    std::string LineName() const;
    void ShowTree(const std::filesystem::path& directory);

    std::filesystem::path directory_;
    InputLine* name_;
    DirectoryTreeList* tree_;
};

} // namespace platform

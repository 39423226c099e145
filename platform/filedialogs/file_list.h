// The file dialog's list: subdirectories (shown with a '/' after the name) and files.
#pragma once

#include "platform/dialogs/list_viewer.h"
#include "platform/filedialogs/directory_lister.h"

#include <vector>

namespace platform {

class FileList : public ListViewer {
public:
    using ListViewer::ListViewer;

    const std::vector<DirectoryEntry>& Entries() const { return entries_; }
    // Replaces the entries; the first one gets the focus.
    void SetEntries(std::vector<DirectoryEntry> entries);
    // The focused entry, nullptr when the list is empty.
    const DirectoryEntry* FocusedEntry() const;
    std::string GetText(int item) const override;
    // The '/' of a directory.
    std::size_t MarkLength(int item) const override;

private:
    std::vector<DirectoryEntry> entries_;
};

// The change-directory dialog's list: the tree from the root down to a directory and that
// directory's subdirectories, indented by depth.
class DirectoryTreeList : public ListViewer {
public:
    using ListViewer::ListViewer;

    const std::vector<TreeEntry>& Entries() const { return entries_; }
    // Shows the tree around a directory (absolute and normal) and focuses that directory.
    void ShowTree(const std::filesystem::path& directory);
    const TreeEntry* FocusedEntry() const;
    std::string GetText(int item) const override;

private:
    std::vector<TreeEntry> entries_;
};

} // namespace platform

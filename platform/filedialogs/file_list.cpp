#include "platform/filedialogs/file_list.h"

#include "platform/core/screen_names.h"

namespace platform {

namespace {

template <class Entry> const Entry* EntryAt(const std::vector<Entry>& entries, int item) {
    return item >= 0 && item < static_cast<int>(entries.size()) ? &entries[item] : nullptr;
}

} // namespace

void FileList::SetEntries(std::vector<DirectoryEntry> entries) {
    entries_ = std::move(entries);
    SetRange(static_cast<int>(entries_.size()));
    FocusItem(0);
}

const DirectoryEntry* FileList::FocusedEntry() const {
    return EntryAt(entries_, Focused());
}

std::string FileList::GetText(int item) const {
    const DirectoryEntry* entry = EntryAt(entries_, item);
    if (entry == nullptr) return {};
    std::string shown = NameForScreen(entry->name);
    return entry->isDirectory ? shown + '/' : shown;
}

std::size_t FileList::MarkLength(int item) const {
    const DirectoryEntry* entry = EntryAt(entries_, item);
    return entry != nullptr && entry->isDirectory ? 1 : 0;
}

void DirectoryTreeList::ShowTree(const std::filesystem::path& directory) {
    entries_ = DirectoryTree(directory);
    SetRange(static_cast<int>(entries_.size()));
    int item = static_cast<int>(entries_.size()) - 1;
    while (item > 0 && entries_[item].path != directory)
        --item;
    FocusItem(item);
}

const TreeEntry* DirectoryTreeList::FocusedEntry() const {
    return EntryAt(entries_, Focused());
}

std::string DirectoryTreeList::GetText(int item) const {
    const TreeEntry* entry = EntryAt(entries_, item);
    return entry == nullptr ? std::string()
                            : std::string(2 * entry->depth, ' ') + NameForScreen(entry->name);
}

} // namespace platform

#include "platform/filedialogs/directory_lister.h"

#include "platform/filedialogs/name_match.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

void SortNames(std::vector<DirectoryEntry>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return LessIgnoringCase(a.name, b.name); });
}

// The visible subdirectories and, given a wildcard, the matching files, each part sorted.
std::vector<DirectoryEntry> ReadEntries(const fs::path& directory,
                                        const std::string_view* wildcard) {
    std::vector<DirectoryEntry> dirs;
    std::vector<DirectoryEntry> files;
    bool dotFiles = wildcard != nullptr && !wildcard->empty() && wildcard->front() == '.';
    std::error_code error;
    for (fs::directory_iterator it(directory, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        std::error_code statError;
        bool isDirectory = it->is_directory(statError); // a link counts as what it points to
        bool hidden = name.front() == '.';
        if (isDirectory) {
            if (!hidden) dirs.push_back({name, true});
        } else if (wildcard != nullptr && (!hidden || dotFiles) &&
                   MatchesWildcard(name, *wildcard)) {
            files.push_back({name, false});
        }
    }
    SortNames(dirs);
    SortNames(files);
    dirs.insert(dirs.end(), files.begin(), files.end());
    return dirs;
}

} // namespace

std::vector<DirectoryEntry> ListDirectory(const fs::path& directory, std::string_view wildcard) {
    std::vector<DirectoryEntry> entries;
    if (directory.has_relative_path()) entries.push_back({"..", true});
    std::vector<DirectoryEntry> found = ReadEntries(directory, &wildcard);
    entries.insert(entries.end(), found.begin(), found.end());
    return entries;
}

std::vector<std::string> Subdirectories(const fs::path& directory) {
    std::vector<std::string> names;
    for (DirectoryEntry& entry : ReadEntries(directory, nullptr))
        names.push_back(std::move(entry.name));
    return names;
}

std::vector<TreeEntry> DirectoryTree(const fs::path& directory) {
    std::vector<TreeEntry> tree;
    fs::path walked = directory.root_path();
    tree.push_back({walked, walked.string(), 0});
    for (const fs::path& part : directory.relative_path()) {
        if (part.empty()) continue; // the empty name after a trailing separator
        walked /= part;
        tree.push_back({walked, part.string(), tree.back().depth + 1});
    }
    int childDepth = tree.back().depth + 1;
    for (std::string& name : Subdirectories(directory))
        tree.push_back({walked / name, std::move(name), childDepth});
    return tree;
}

} // namespace platform

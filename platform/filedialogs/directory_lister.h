// What the file dialogs list: a directory's subdirectories and matching files, and the
// directory tree around a directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
    friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

// ".." first (except at the root), then the subdirectories, then the files that match the
// wildcard, each part sorted without regard to letter case. Names starting with '.' are
// hidden, files of a wildcard that itself starts with '.' excepted. A directory that cannot
// be read lists only "..".
std::vector<DirectoryEntry> ListDirectory(const std::filesystem::path& directory,
                                          std::string_view wildcard);

// The sorted names of a directory's visible subdirectories.
std::vector<std::string> Subdirectories(const std::filesystem::path& directory);

struct TreeEntry {
    std::filesystem::path path; // absolute
    std::string name;           // "/" for the root
    int depth = 0;              // 0 for the root
};

// The root, every directory down to the given one (absolute and normal), then its
// subdirectories one level deeper.
std::vector<TreeEntry> DirectoryTree(const std::filesystem::path& directory);

} // namespace platform

// What a name typed into a file dialog means, relative to the directory the dialog lists.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The longest name the dialogs' name lines take: a path of this file system, not a DOS name.
inline constexpr std::size_t FileNameLimit = 4096;

// Characters that end a directory part of a name as typed.
inline constexpr std::string_view DirectoryEnds = "\\:/";

struct NameParts {
    std::string directory; // up to and including the last separator; may be empty
    std::string name;      // the rest
};
NameParts SplitDirectoryPart(std::string_view text, std::string_view separators = DirectoryEnds);

// The absolute, normal form of base / text when that names an existing directory (an empty
// text names base itself), nullopt otherwise. The text is used as given.
std::optional<std::filesystem::path> ExistingDirectory(const std::filesystem::path& base,
                                                       std::string_view text);

struct NameResolution {
    enum class Kind {
        List,             // list directory with wildcard: the name was a directory or a pattern
        File,             // the dialog's result: fileName
        InvalidDirectory, // the name's directory part names no directory
    };
    Kind kind = Kind::List;
    std::filesystem::path directory; // List: the directory to list; File: the file's directory
    std::string wildcard;            // List: the pattern to list with
    std::string fileName;            // File: the full name, absolute, letter case kept
};

// The process's current directory, the root when it cannot be told (it was removed).
std::filesystem::path CurrentDirectory();

// What the dialogs say of a name whose directory does not exist.
inline constexpr std::string_view InvalidDirectoryText = "Invalid directory.";

// A name that is a directory enters it; a pattern lists that pattern in its directory; an
// empty name lists again; any other name is the file of that name in its directory. Where
// the part before a '\' or ':' names no directory, the name is split at its last '/' only,
// as this file system allows both characters in names.
NameResolution ResolveFileName(const std::filesystem::path& listed, std::string_view wildcard,
                               std::string_view typed);

} // namespace platform

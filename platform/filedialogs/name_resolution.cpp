#include "platform/filedialogs/name_resolution.h"

#include "platform/filedialogs/name_match.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

NameParts SplitDirectoryPart(std::string_view text, std::string_view separators) {
    std::size_t end = text.find_last_of(separators);
    std::size_t split = end == std::string_view::npos ? 0 : end + 1;
    return {std::string(text.substr(0, split)), std::string(text.substr(split))};
}

std::optional<fs::path> ExistingDirectory(const fs::path& base, std::string_view text) {
    fs::path path = (base / fs::path(text)).lexically_normal();
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    std::error_code error;
    if (!fs::is_directory(path, error)) return std::nullopt;
    return path;
}

fs::path CurrentDirectory() {
    std::error_code error;
    fs::path directory = fs::current_path(error);
    return error ? fs::path("/") : directory;
}

NameResolution ResolveFileName(const fs::path& listed, std::string_view wildcard,
                               std::string_view typed) {
    using Kind = NameResolution::Kind;
    if (auto directory = ExistingDirectory(listed, typed))
        return {Kind::List, *directory, std::string(wildcard), {}};
    NameParts parts = SplitDirectoryPart(typed);
    auto directory = ExistingDirectory(listed, parts.directory);
    if (!directory) {
        parts = SplitDirectoryPart(typed, "/");
        directory = ExistingDirectory(listed, parts.directory);
    }
    if (!directory) return {Kind::InvalidDirectory, {}, {}, {}};
    if (HasWildcard(parts.name)) return {Kind::List, *directory, parts.name, {}};
    return {Kind::File, *directory, {}, (*directory / parts.name).string()};
}

} // namespace platform

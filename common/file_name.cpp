#include "file_name.h"

namespace common {

FileNameParts SplitFileName(std::string_view name, std::string_view defaultExtension) {
    FileNameParts parts;
    std::size_t baseStart = name.find_last_of("\\:/");
    baseStart = baseStart == std::string_view::npos ? 0 : baseStart + 1;
    parts.Directory = name.substr(0, baseStart);
    std::string_view rest = name.substr(baseStart);
    std::size_t dot = rest.find('.');
    parts.BaseName = rest.substr(0, dot);
    if (dot != std::string_view::npos) parts.Extension = rest.substr(dot);
    if (!defaultExtension.empty() && (parts.Extension.empty() || parts.Extension == "."))
        parts.Extension = defaultExtension;
    return parts;
}

} // namespace common

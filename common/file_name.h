// Splitting a file name into directory, base name and extension.
#pragma once

#include <string>
#include <string_view>

namespace common {

struct FileNameParts {
    std::string Directory; // up to and including the last '\', ':' or '/'
    std::string BaseName;  // up to the first '.'
    std::string Extension; // the rest, dot included

    // Directory, base name and extension again.
    std::string Whole() const { return Directory + BaseName + Extension; }
    // The name of a file beside it with another extension (an output of this input).
    std::string Beside(std::string_view extension) const {
        return Directory + BaseName + std::string(extension);
    }
};

// A default extension replaces an empty extension or a lone ".". Letter case is kept.
FileNameParts SplitFileName(std::string_view name, std::string_view defaultExtension);

} // namespace common

// File names compared as DOS compared them: letters without regard to case.
#pragma once

#include <string_view>

namespace platform {

// Whether the text holds a wildcard character ('*' or '?').
bool HasWildcard(std::string_view text);
// Whether a name matches a wildcard: '*' stands for any run of characters, '?' for one.
// As on DOS, a '.' at the end of the pattern (or before a final '*') also matches a name
// without a dot, so "*.*" takes every name and "*." the names without an extension.
bool MatchesWildcard(std::string_view name, std::string_view pattern);
// Orders names ignoring letter case; names equal but for case in byte order.
bool LessIgnoringCase(std::string_view left, std::string_view right);

} // namespace platform

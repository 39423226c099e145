// Whether two names lead to one file.
#pragma once

#include <string>

namespace common {

// True when the names are equal, or both exist and are the same file (same device and
// inode: through a link, or written another way).
bool SameFile(const std::string& first, const std::string& second);

} // namespace common

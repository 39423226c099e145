// Whether two names lead to one file.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace common {

// What tells one file from another, whatever its names.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file that the name leads to; none when nothing has the name.
std::optional<FileIdentity> IdentityOf(const std::string& name);

// True when the names are equal, or both exist and are the same file (same device and
// inode: through a link, or written another way).
bool SameFile(const std::string& first, const std::string& second);

} // namespace common

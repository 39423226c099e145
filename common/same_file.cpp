#include "same_file.h"

#include <sys/stat.h>

namespace common {

std::optional<FileIdentity> IdentityOf(const std::string& name) {
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

bool SameFile(const std::string& first, const std::string& second) {
    if (first == second) return true;
    std::optional<FileIdentity> a = IdentityOf(first);
    return a && a == IdentityOf(second);
}

} // namespace common

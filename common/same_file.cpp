#include "same_file.h"

#include <sys/stat.h>

namespace common {

bool SameFile(const std::string& first, const std::string& second) {
    if (first == second) return true;
    struct stat a {
    }, b{};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace common

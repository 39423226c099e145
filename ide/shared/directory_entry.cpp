#include "ide/shared/directory_entry.h"

#include <sys/stat.h>

namespace ide {

bool DirectoryEntryExists(const std::string& name) {
    struct stat entry {};
    return !name.empty() && lstat(name.c_str(), &entry) == 0;
}

} // namespace ide

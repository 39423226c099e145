// Looking a name up as a directory entry of any kind.
#pragma once

#include <string>

namespace ide {

// True when something (file, directory, link, device) has the name, relative to the
// current directory; the name is used as it stands, with no search path.
bool DirectoryEntryExists(const std::string& name);

} // namespace ide

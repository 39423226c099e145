// File names between the screen and the file system, the one place where they cross. The
// screen shows code page 437; in a UTF-8 locale the file system's names are UTF-8, in any
// other they pass as bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether names on the file system are UTF-8: the locale's character set (LC_CTYPE), unless
// set here (tests; nullopt goes back to the locale).
bool FileNamesAreUtf8();
void SetFileNamesUtf8(std::optional<bool> utf8);

// A name of the file system as the screen shows it: in UTF-8, each character by its code
// page 437 byte, "?" for a character code page 437 lacks and for a byte that is no UTF-8.
std::string NameForScreen(std::string_view systemName);
// A name typed on the screen as the file system takes it.
std::string NameForSystem(std::string_view screenName);

} // namespace platform

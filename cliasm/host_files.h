// telmur's side of the assembler core: the source files, the two output files
// and the six hooks that connect them to the core.
#pragma once

#include <string>

namespace cliasm {

// Opens the main source as level 0 of the include stack; false when no regular file has
// the name. A file that is there but cannot be read ends the program.
bool OpenMainSource(const std::string& sourceName);
void CloseMainSource();

// Installs the six hooks into the core.
void InstallHooks();

// Creates (or replaces) the object file, then the listing file.
void CreateOutputFiles(const std::string& objectName, const std::string& listingName);
void CloseOutputFiles();

// Appends text to the listing file, as the core's listing hook does.
void WriteListing(const std::string& text);

} // namespace cliasm

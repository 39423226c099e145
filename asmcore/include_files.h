// The part of INCLUDE that every host does alike, on the host's own include stack.
#pragma once

#include "common/include_stack.h"

#include <cstdint>
#include <string>
#include <vector>

namespace asmcore {

// Opens a reader on the named file; false when the file cannot be read.
using OpenIncludeFile = bool (*)(common::DosTextReader& reader, const std::string& fileName);

// The folders where an INCLUDE name is looked for after the current directory, each empty
// or ending with its "/".
struct IncludeFolders {
    std::string SourceDirectory; // the main source's folder
    std::string SharedDirectory; // the installed shared folder
};

// The names under which an INCLUDE name is tried, in order: as written (relative to the
// current directory), next to the main source, in the shared folder. An absolute or empty
// name is tried as written only.
std::vector<std::string> IncludeCandidates(const std::string& fileName,
                                           const IncludeFolders& folders);

// Notes the line with which the current file goes on, raises IncludeDepth and opens the
// file into the reader of the new depth through open, trying the next candidate name only
// while nothing has the last one. Nesting beyond the stack and a file that does not open
// are source errors, reported with the name as written. The core opens nothing itself:
// the host's open does.
void PushIncludeFile(common::IncludeStack& sources, const std::string& fileName,
                     std::int16_t lineNumber, OpenIncludeFile open, const IncludeFolders& folders);

} // namespace asmcore

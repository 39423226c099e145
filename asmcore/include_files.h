// The part of INCLUDE that every host does alike, on the host's own include stack.
#pragma once

#include "common/include_stack.h"

#include <cstdint>
#include <string>

namespace asmcore {

// Opens a reader on the named file; false when the file cannot be read.
using OpenIncludeFile = bool (*)(common::DosTextReader& reader, const std::string& fileName);

// Notes the line with which the current file goes on, raises IncludeDepth and opens the
// file into the reader of the new depth through open. Nesting beyond the stack and a file
// that does not open are source errors. The core opens nothing itself: the host's open does.
void PushIncludeFile(common::IncludeStack& sources, const std::string& fileName,
                     std::int16_t lineNumber, OpenIncludeFile open);

} // namespace asmcore

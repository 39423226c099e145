// The listing lines of pass 2.
#pragma once

#include <cstdint>
#include <string>

namespace asmcore {

// The 7-character line-number field, "+" in front for a line of an include file.
std::string LineNumberField(std::int16_t lineNumber, int includeDepth);
// Lists the current line: its words with their addresses, or its prefix.
void ListLine();

} // namespace asmcore

// What ZORBIN prints on standard output when it ends.
#pragma once

#include <string_view>

namespace ide {

// An empty line and three lines of text, each ended by CR LF.
std::string_view FarewellText();

} // namespace ide

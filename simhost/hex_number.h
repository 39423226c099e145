// Hexadecimal numbers as the simulator's users type them.
#pragma once

#include <optional>
#include <string_view>

namespace simhost {

// "0x12" or "12H" (either case): the number; nothing for any other text, bare digits
// included.
std::optional<unsigned> ParseHexNumber(std::string_view text);

} // namespace simhost

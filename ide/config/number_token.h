// The numbers of a configuration value, such as "79 4 4 VGA 132x60".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ide::config {

// Takes the next number from text at position and moves the position past it. A missing
// token, one that is not an optionally signed decimal integer, or one outside the signed
// 16-bit range gives fallback.
std::int16_t TakeNumber(std::string_view text, std::size_t& position, std::int16_t fallback);

} // namespace ide::config

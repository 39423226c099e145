// Key lines of the configuration file: "[key]value".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ide::config {

// The line "[" + key + "]" + value, without its line end.
std::string KeyLine(std::string_view key, std::string_view value);
// True when the line starts with "[" + key + "]" (cut to 40 characters); case counts.
bool LineBelongsToKey(std::string_view line, std::string_view key);
// Everything after the first "]", without leading and trailing blanks, cut to maxLength.
std::string KeyLineValue(std::string_view line, std::size_t maxLength);

} // namespace ide::config

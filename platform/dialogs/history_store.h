// The history lists: for each history number the texts confirmed before, most recent first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Longest list kept; the oldest entry goes when a list is full.
inline constexpr std::size_t HistoryLimit = 20;

// Puts a text at the front of a list, taking out an equal older entry; empty texts are
// not recorded.
void HistoryAdd(std::uint16_t id, std::string_view text);
// The entries of a list, most recent first.
const std::vector<std::string>& HistoryEntries(std::uint16_t id);
// Forgets every list.
void ClearHistory();

} // namespace platform

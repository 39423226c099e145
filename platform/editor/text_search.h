// Finding a text in the buffer, with the options word's case and whole-word bits.
#pragma once

#include "edit_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The first match at or after from; none for an empty text.
std::optional<std::size_t> FindMatch(const EditBuffer& buffer, std::size_t from,
                                     std::string_view text, std::uint16_t options);

} // namespace platform

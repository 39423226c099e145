// The data record of a dialog: one field per control value, in control order.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A text (input lines) or a 16-bit word (check boxes, radio buttons, options words).
using DataField = std::variant<std::string, std::uint16_t>;
using DataRecord = std::vector<DataField>;

} // namespace platform

// Evaluating one operand of the current line with its range check.
#pragma once

#include <cstdint>

namespace asmcore {

// Evaluates operand k (1 to 3) from its column; false when the expression failed or
// the value lies outside low to high ("Wert außerhalb des zulässigen Bereiches").
bool EvaluateOperand(int k, std::int32_t low, std::int32_t high, std::int32_t& value);
// The same check on a value already evaluated.
bool CheckRange(std::int32_t value, std::int32_t low, std::int32_t high);

} // namespace asmcore

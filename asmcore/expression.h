// The expression evaluator: sums and differences of factors, read from LineColumn on.
#pragma once

#include <cstdint>

namespace asmcore {

// The value of the expression at LineColumn; on an error ErrorText holds the message.
// CurrentChar is the character that ended it, LineColumn stands after that character.
std::int32_t EvaluateExpression();
// A number, a character constant, a symbol, or LO(...) / HI(...).
std::int32_t EvaluateFactor();

} // namespace asmcore

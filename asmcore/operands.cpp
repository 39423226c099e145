#include "asmcore/operands.h"

#include "asmcore/core_state.h"
#include "asmcore/expression.h"
#include "asmcore/messages.h"

namespace asmcore {

bool CheckRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) return true;
    SetErrorText(messages::OutOfRange);
    return false;
}

bool EvaluateOperand(int k, std::int32_t low, std::int32_t high, std::int32_t& value) {
    LineColumn = OperandColumn[k];
    value = EvaluateExpression();
    return ErrorText.empty() && CheckRange(value, low, high);
}

} // namespace asmcore

#include "asmcore/encoders.h"

#include "asmcore/core_state.h"
#include "asmcore/expression.h"
#include "asmcore/instruction_table.h"
#include "asmcore/messages.h"
#include "asmcore/operands.h"
#include "asmcore/scanner.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace asmcore {

namespace {

struct SkipCondition {
    std::string_view name;
    std::uint16_t code; // STATUS bit number, bit 3 set for skip-if-set
};

constexpr std::array<SkipCondition, 6> SkipConditions = {{
    {"Z", 0x0A},
    {"NZ", 0x02},
    {"C", 0x08},
    {"NC", 0x00},
    {"DIGC", 0x09},
    {"NDIGC", 0x01},
}};

// PrepareLine, then the first operand's value in the given range; false on an error.
bool PrepareWithOperand(std::int32_t low, std::int32_t high, std::int32_t& value) {
    PrepareLine();
    return ErrorText.empty() && EvaluateOperand(1, low, high, value);
}

void SetBits(std::int32_t bits) {
    LineWords[1] |= static_cast<std::uint16_t>(bits);
}

} // namespace

void PrepareLine() {
    const InstructionEntry& entry = CurrentEntry();
    LineWordCount = entry.wordCount;
    LineWords[1] = entry.baseCode;
    SplitOperands();
    if (ErrorText.empty() && entry.operandCount != ManyOperands &&
        OperandCount != entry.operandCount)
        SetErrorText(messages::OperandExpected);
}

void EncodeLiteral() {
    std::int32_t value = 0;
    if (PrepareWithOperand(-255, 255, value)) SetBits(value & 0xFF);
}

void EncodeJump() {
    std::int32_t value = 0;
    if (PrepareWithOperand(0, 0x1FFF, value)) SetBits(value & 0x7FF);
}

void EncodeFile() {
    std::int32_t value = 0;
    if (PrepareWithOperand(0, 127, value)) SetBits(value);
}

void EncodeFileDest() {
    std::int32_t file = 0;
    if (!PrepareWithOperand(0, 127, file)) return;
    SetBits(file);
    LineColumn = OperandColumn[2];
    std::string_view destination = WithoutTrailingBlanks(ReadOperand(16));
    if (!ErrorText.empty()) return;
    if (IsUpperCaseOf(destination, "F"))
        SetBits(0x80);
    else if (!IsUpperCaseOf(destination, "W"))
        SetErrorText(messages::OutOfRange);
}

void EncodeFileBit() {
    std::int32_t file = 0;
    std::int32_t bit = 0;
    if (!PrepareWithOperand(0, 127, file) || !EvaluateOperand(2, 0, 7, bit)) return;
    SetBits(file);
    SetBits(bit * 0x80);
}

void EncodeSkip() {
    PrepareLine();
    if (!ErrorText.empty()) return;
    LineColumn = OperandColumn[1];
    std::string_view condition = WithoutTrailingBlanks(ReadOperand(64));
    if (!ErrorText.empty()) return;
    for (const SkipCondition& entry : SkipConditions) {
        if (IsUpperCaseOf(condition, entry.name)) {
            SetBits(entry.code * 0x80);
            return;
        }
    }
    SetErrorText(messages::OutOfRange);
}

void EncodeTris() {
    std::int32_t value = 0;
    if (PrepareWithOperand(0, 7, value)) SetBits(value);
}

} // namespace asmcore

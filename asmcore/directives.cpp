#include "asmcore/directives.h"

#include "asmcore/core_state.h"
#include "asmcore/encoders.h"
#include "asmcore/expression.h"
#include "asmcore/messages.h"
#include "asmcore/operands.h"
#include "asmcore/scanner.h"
#include "asmcore/symbols.h"

#include <string>

namespace asmcore {

namespace {

bool AtOperandEnd() {
    return !WithinLine() || CharAtColumn() == ';';
}

} // namespace

void DoOrg() {
    PrepareLine();
    std::int32_t address = 0;
    if (ErrorText.empty() && EvaluateOperand(1, 0, LastProgramAddress, address))
        LocationCounter = static_cast<std::uint16_t>(address);
}

void DefineEqu() {
    PrepareLine();
    if (!ErrorText.empty()) return;
    if (LineLabel.empty()) {
        SetErrorText(messages::LabelExpected);
        return;
    }
    LineColumn = OperandColumn[1];
    std::int32_t value = EvaluateExpression();
    if (!ErrorText.empty()) return;
    LabelValue = value;
    LabelKind = SymbolKind::Equ;
}

void ListEqu() {
    PrepareLine();
    if (!ErrorText.empty()) return;
    const SymbolRecord* symbol = FindSymbol(LineLabel);
    if (symbol == nullptr) return;
    ListPrefix = ListPrefixKind::PrefixValue;
    ListValue = symbol->value;
}

void SizeData() {
    PrepareLine();
    if (!ErrorText.empty()) return;
    LineColumn = OperandColumn[1];
    while (!AtOperandEnd()) {
        ++LineWordCount;
        ReadOperand(64);
        if (!ErrorText.empty()) return;
    }
}

void EncodeData() {
    PrepareLine();
    if (!ErrorText.empty()) return;
    LineColumn = OperandColumn[1];
    while (!AtOperandEnd()) {
        ++LineWordCount;
        std::int32_t value = EvaluateExpression();
        if (!ErrorText.empty() || !CheckRange(value, -255, 255)) return;
        LineWords[LineWordCount] = static_cast<std::uint16_t>(value & 0xFF);
        if (CurrentChar == ';') return; // the rest is a comment
        // A value that ended with ")" leaves its "," unread.
        if (WithinLine() && CharAtColumn() == ',') ++LineColumn;
        SkipBlanks();
    }
}

void DoInclude() {
    SkipBlanks();
    std::string name(WithoutTrailingBlanks(ReadOperand(64)));
    if (!ErrorText.empty()) return;
    Hooks.PushInclude(name, LineNumber);
    if (ErrorText.empty()) LineNumber = 0;
}

void DoEnd() {
    if (IncludeDepth != 0)
        SetErrorText(messages::EndInInclude);
    else
        EndReached = true;
}

} // namespace asmcore

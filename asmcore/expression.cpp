#include "asmcore/expression.h"

#include "asmcore/core_state.h"
#include "asmcore/messages.h"
#include "asmcore/scanner.h"
#include "asmcore/symbols.h"

#include <string>

namespace asmcore {

namespace {

// Factor texts keep 32 characters; the rest is taken from the line but dropped.
void AppendKept(std::string& text, char ch) {
    if (text.size() < MaxIdentifier) text += ch;
}

bool IsNumberChar(char ch) {
    ch = UpperCase(ch);
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || ch == 'H';
}

int HexDigitValue(char ch) {
    ch = UpperCase(ch);
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::int32_t NumberValue(const std::string& text) {
    char base = UpperCase(text.back());
    std::string_view digits(text.data(), text.size() - 1);
    std::uint32_t value = 0;
    if (base == 'B') {
        for (char ch : digits) {
            if (ch != '0' && ch != '1') {
                SetErrorText(messages::BinaryDigits);
                return 0;
            }
            value = value * 2 + static_cast<std::uint32_t>(ch - '0');
        }
        return static_cast<std::int32_t>(value);
    }
    if (base == 'H') {
        for (char ch : digits) {
            int digit = HexDigitValue(ch);
            if (digit < 0) {
                SetErrorText(messages::ExpressionError);
                return 0;
            }
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(value);
    }
    std::uint64_t decimal = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            SetErrorText(messages::ExpressionError);
            return 0;
        }
        decimal = decimal * 10 + static_cast<std::uint64_t>(ch - '0');
        if (decimal > 0x7FFFFFFFu) {
            SetErrorText(messages::ExpressionError);
            return 0;
        }
    }
    return static_cast<std::int32_t>(decimal);
}

std::int32_t CharacterConstant(char quote) {
    auto value = static_cast<unsigned char>(GetChar());
    if (GetChar() != quote) {
        SetErrorText(messages::ExpressionError);
        return 0;
    }
    GetChar();
    return value;
}

std::int32_t FunctionValue(std::string name) {
    --LineColumn; // the expression starts with the "("
    auto argument = static_cast<std::uint32_t>(EvaluateExpression());
    GetChar();
    UpperCaseText(name);
    if (name == "LO") return static_cast<std::int32_t>(argument & 255);
    if (name == "HI") return static_cast<std::int32_t>((argument >> 8) & 255);
    SetErrorText(messages::ExpressionError);
    return 0;
}

// Runs one factor with no message standing: a message it leaves ends the expression,
// otherwise an earlier "Fehler im Ausdruck" is kept.
bool FactorFailed(std::int32_t& value) {
    std::string earlier;
    earlier.swap(ErrorText);
    value = EvaluateFactor();
    if (!ErrorText.empty()) return true;
    ErrorText.swap(earlier);
    return false;
}

} // namespace

std::int32_t EvaluateFactor() {
    SkipBlanks();
    char first = GetChar();
    std::string text(1, first);
    if (first >= '0' && first <= '9') {
        while (IsNumberChar(GetChar()))
            AppendKept(text, CurrentChar);
        return NumberValue(text);
    }
    if (first == '\'' || first == '"') return CharacterConstant(first);
    while (IsIdentChar(GetChar()))
        AppendKept(text, CurrentChar);
    if (CurrentChar == '(') return FunctionValue(text);
    const SymbolRecord* symbol = FindSymbol(text);
    if (symbol == nullptr) {
        SetErrorText(messages::UnknownIdentifier);
        return 0;
    }
    return symbol->value;
}

std::int32_t EvaluateExpression() {
    std::uint32_t sum = 0;
    char op = '+';
    bool parenthesisOpen = false;
    SkipBlanks();
    char first = GetChar();
    if (first == '+' || first == '-')
        op = first;
    else if (first == '(')
        parenthesisOpen = true;
    else
        --LineColumn;
    while (true) {
        std::int32_t value = 0;
        if (FactorFailed(value)) break;
        sum = op == '+' ? sum + static_cast<std::uint32_t>(value)
                        : sum - static_cast<std::uint32_t>(value);
        while (CurrentChar == ' ')
            GetChar();
        switch (CurrentChar) {
        case '+':
        case '-':
            op = CurrentChar;
            break;
        case ',':
        case ';':
        case '\0':
            if (!parenthesisOpen) return static_cast<std::int32_t>(sum);
            break;
        case ')':
            if (!parenthesisOpen) SetErrorText(messages::ParenthesisExpected);
            return static_cast<std::int32_t>(sum);
        default:
            SetErrorText(messages::ExpressionError);
            break;
        }
        if (!WithinLine()) break;
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace asmcore

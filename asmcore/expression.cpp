#include "asmcore/expression.h"

#include "asmcore/core_state.h"
#include "asmcore/messages.h"
#include "asmcore/scanner.h"
#include "asmcore/symbols.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace asmcore {

namespace {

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

std::int32_t NumberValue(std::string_view text) {
    char base = UpperCase(text.back());
    std::string_view digits = text.substr(0, text.size() - 1);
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

std::int32_t FunctionValue(std::string_view name) {
    --LineColumn; // the expression starts with the "("
    auto argument = static_cast<std::uint32_t>(EvaluateExpression());
    GetChar();
    if (IsUpperCaseOf(name, "LO")) return static_cast<std::int32_t>(argument & 255);
    if (IsUpperCaseOf(name, "HI")) return static_cast<std::int32_t>((argument >> 8) & 255);
    SetErrorText(messages::ExpressionError);
    return 0;
}

constexpr char Nul = '\0';

// The end of the run of characters that belong from index at on.
template <typename Belongs>
std::size_t RunEnd(std::string_view line, std::size_t at, Belongs belongs) {
    while (at < line.size() && belongs(line[at]))
        ++at;
    return at;
}

bool IsNumberStart(char ch) {
    return ch >= '0' && ch <= '9';
}

// The text of a factor from index first to end, the first 32 characters of it kept.
std::string_view KeptText(std::string_view line, std::size_t first, std::size_t end) {
    return {line.data() + first, std::min(end - first, MaxIdentifier)};
}

// The text of a factor whose first character was just taken: that character and the run
// after it of characters that belong, the first 32 of them kept; the run and the character
// after it are taken as GetChar takes them.
template <typename Belongs> std::string_view FactorText(Belongs belongs) {
    const std::string_view line = LineText;
    int firstColumn = LineColumn - 1;
    if (firstColumn < 1 || static_cast<std::size_t>(firstColumn) > line.size()) {
        GetChar(); // the first character lay outside the line: the text is a NUL alone
        return {&Nul, 1};
    }
    auto first = static_cast<std::size_t>(firstColumn - 1);
    std::size_t end = RunEnd(line, first + 1, belongs);
    LineColumn = static_cast<std::int16_t>(end + 1);
    GetChar();
    return KeptText(line, first, end);
}

// Most operands are one number or symbol and nothing after it but blanks before a ",", a ";"
// or the line's end. Such an expression at LineColumn, which stands on no blank, is read here
// in one look at the line, with the value, message, CurrentChar and LineColumn that the
// general path gives; false, with nothing taken and no symbol looked up, for any other.
bool TakeLoneFactor(std::int32_t& value) {
    const std::string_view line = LineText;
    auto first = static_cast<std::size_t>(LineColumn - 1);
    if (first >= line.size() || !ErrorText.empty()) return false;
    const bool number = IsNumberStart(line[first]);
    if (!number && !IsIdentChar(line[first])) return false;
    std::size_t end =
        number ? RunEnd(line, first + 1, IsNumberChar) : RunEnd(line, first + 1, IsIdentChar);
    std::size_t stop = RunEnd(line, end, [](char ch) { return ch == ' '; });
    char after = stop < line.size() ? line[stop] : '\0';
    if (after != ',' && after != ';' && after != '\0') return false;
    std::string_view text = KeptText(line, first, end);
    if (number) {
        value = NumberValue(text);
    } else if (const SymbolRecord* symbol = FindSymbol(text); symbol != nullptr) {
        value = symbol->value;
    } else {
        SetErrorText(messages::UnknownIdentifier);
    }
    // A factor that failed ends the expression at the character after it, with the sum 0.
    if (!ErrorText.empty()) {
        value = 0;
        stop = end;
    }
    CurrentChar = stop < line.size() ? line[stop] : '\0';
    LineColumn = static_cast<std::int16_t>(stop + 2);
    return true;
}

// Runs one factor with no message standing: a message it leaves ends the expression,
// otherwise an earlier "Fehler im Ausdruck" is kept.
bool FactorFailed(std::int32_t& value) {
    if (ErrorText.empty()) {
        value = EvaluateFactor();
        return !ErrorText.empty();
    }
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
    if (IsNumberStart(first))
        return NumberValue(FactorText([](char ch) { return IsNumberChar(ch); }));
    if (first == '\'' || first == '"') return CharacterConstant(first);
    std::string_view text = FactorText([](char ch) { return IsIdentChar(ch); });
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
    if (std::int32_t value = 0; TakeLoneFactor(value)) return value;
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

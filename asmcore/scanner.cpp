#include "asmcore/scanner.h"

#include "asmcore/core_state.h"
#include "asmcore/messages.h"

#include <algorithm>
#include <array>

namespace asmcore {

namespace {

bool IsQuote(char ch) {
    return ch == '\'' || ch == '"';
}

bool IsPlainOperandChar(char ch) {
    return !IsQuote(ch) && ch != ',' && ch != ';';
}

// Letters of either case, digits, "." and "_".
constexpr std::array<bool, 256> IdentChars = [] {
    std::array<bool, 256> table{};
    for (int ch = 0; ch < 256; ++ch)
        table[static_cast<std::size_t>(ch)] = (ch >= 'A' && ch <= 'Z') ||
                                              (ch >= 'a' && ch <= 'z') ||
                                              (ch >= '0' && ch <= '9') || ch == '.' || ch == '_';
    return table;
}();

} // namespace

bool WithinLine() {
    return LineColumn >= 1 && static_cast<std::size_t>(LineColumn) <= LineText.size();
}

char CharAtColumn() {
    return LineText[LineColumn - 1];
}

bool IsBlank(char ch) {
    return static_cast<unsigned char>(ch) <= 32;
}

char UpperCase(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
}

void UpperCaseText(std::string& text) {
    for (char& ch : text)
        ch = UpperCase(ch);
}

bool IsIdentChar(char ch) {
    return IdentChars[static_cast<unsigned char>(ch)];
}

void SkipBlanks() {
    while (WithinLine() && IsBlank(CharAtColumn()))
        ++LineColumn;
}

char GetChar() {
    CurrentChar = WithinLine() ? CharAtColumn() : '\0';
    ++LineColumn;
    return CurrentChar;
}

bool ReadIdentifier(std::string& word) {
    SkipBlanks();
    std::size_t taken = 0;
    if (WithinLine()) {
        // The run of identifier characters at the column, at most 32 of them.
        std::size_t first = static_cast<std::size_t>(LineColumn - 1);
        std::size_t limit = std::min(LineText.size() - first, MaxIdentifier);
        while (taken < limit && IsIdentChar(LineText[first + taken]))
            ++taken;
        if (word.size() < MaxIdentifier)
            word.append(LineText, first, std::min(taken, MaxIdentifier - word.size()));
        LineColumn = static_cast<std::int16_t>(LineColumn + taken);
    }
    if (taken == MaxIdentifier) {
        SetErrorText(messages::IdentifierTooLong);
        return false;
    }
    return true;
}

bool ReadFirstWord(std::string& word) {
    word.assign(1, CharAtColumn());
    ++LineColumn;
    return ReadIdentifier(word);
}

std::string ReadOperand(int maxLength) {
    std::string text;
    int counter = 1;
    while (true) {
        if (WithinLine()) {
            // A run of characters other than quotes, "," and ";", copied at once.
            auto from = static_cast<std::size_t>(LineColumn - 1);
            std::size_t to = from;
            while (to < LineText.size() && counter <= maxLength &&
                   IsPlainOperandChar(LineText[to])) {
                ++to;
                ++counter;
            }
            text.append(LineText, from, to - from);
            LineColumn = static_cast<std::int16_t>(LineColumn + (to - from));
        }
        if (counter > maxLength) {
            SetErrorText(messages::OperandTooLong);
            return text;
        }
        if (!WithinLine()) return text;
        char ch = CharAtColumn();
        if (ch == ',') {
            ++LineColumn;
            return text;
        }
        if (ch == ';') return text;
        text += ch;
        ++LineColumn;
        // The opening quote is not counted; everything up to and with the closing one is.
        char taken = '\0';
        while (taken != ch) {
            if (!WithinLine()) {
                SetErrorText(messages::StringNotClosed);
                return text;
            }
            taken = CharAtColumn();
            text += taken;
            if (++counter > maxLength) {
                SetErrorText(messages::StringTooLong);
                return text;
            }
            ++LineColumn;
        }
    }
}

void SplitOperands() {
    for (int k = 1; k <= 3; ++k) {
        SkipBlanks();
        OperandColumn[k] = LineColumn;
        if (!WithinLine() || CharAtColumn() == ';') continue;
        if (ReadOperand(64).empty()) {
            SetErrorText(messages::EmptyOperand);
            return;
        }
        ++OperandCount;
    }
    if (WithinLine() && CharAtColumn() != ';') OperandCount = ManyOperands;
}

void StripTrailingBlanks(std::string& text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

} // namespace asmcore

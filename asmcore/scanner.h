// The source line scanner: works on LineText at LineColumn.
#pragma once

#include "asmcore/core_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace asmcore {

namespace detail {

// Letters of either case, digits, "." and "_".
inline constexpr std::array<bool, 256> IdentChars = [] {
    std::array<bool, 256> table{};
    for (int ch = 0; ch < 256; ++ch)
        table[static_cast<std::size_t>(ch)] = (ch >= 'A' && ch <= 'Z') ||
                                              (ch >= 'a' && ch <= 'z') ||
                                              (ch >= '0' && ch <= '9') || ch == '.' || ch == '_';
    return table;
}();

} // namespace detail

// Whether LineColumn stands on a character of LineText.
inline bool WithinLine() {
    // A column below 1 wraps round to a very large index.
    return static_cast<std::size_t>(LineColumn - 1) < LineText.size();
}
// The character at LineColumn; only meaningful when WithinLine().
inline char CharAtColumn() {
    return LineText[static_cast<std::size_t>(LineColumn - 1)];
}

inline bool IsBlank(char ch) {
    return static_cast<unsigned char>(ch) <= 32;
}
inline bool IsIdentChar(char ch) {
    return detail::IdentChars[static_cast<unsigned char>(ch)];
}
constexpr char UpperCase(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
}
// Whether text in upper case is upperName.
bool IsUpperCaseOf(std::string_view text, std::string_view upperName);

// Moves LineColumn, which stands on a blank, past the run of blanks.
void SkipBlankRun();
inline void SkipBlanks() {
    if (WithinLine() && IsBlank(CharAtColumn())) SkipBlankRun();
}
// Takes the character at LineColumn (NUL past the end) into CurrentChar and moves on.
inline char GetChar() {
    CurrentChar = WithinLine() ? CharAtColumn() : '\0';
    ++LineColumn;
    return CurrentChar;
}
// Skips blanks, then takes the identifier there (a part of LineText) as word; false after 32
// characters of it.
bool ReadIdentifier(std::string_view& word);
// The first word of a line: the character at LineColumn and the identifier after it, at
// most 32 characters. Where blanks stand between them the word is joined in a buffer of the
// scanner's, which holds it until the next first word.
bool ReadFirstWord(std::string_view& word);
// The text of one operand, up to a ",", a ";" or the end; quoted parts are kept whole.
// It is a part of LineText.
std::string_view ReadOperand(int maxLength);
// Fills OperandColumn and OperandCount for the operands after the mnemonic.
void SplitOperands();
std::string_view WithoutTrailingBlanks(std::string_view text);

} // namespace asmcore

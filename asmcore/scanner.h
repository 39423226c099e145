// The source line scanner: works on LineText at LineColumn.
#pragma once

#include <string>

namespace asmcore {

// Whether LineColumn stands on a character of LineText.
bool WithinLine();
// The character at LineColumn; only meaningful when WithinLine().
char CharAtColumn();

bool IsBlank(char ch);
bool IsIdentChar(char ch);
char UpperCase(char ch);
void UpperCaseText(std::string& text);

void SkipBlanks();
// Takes the character at LineColumn (NUL past the end) into CurrentChar and moves on.
char GetChar();
// Skips blanks, then appends identifier characters to word; false after 32 of them.
bool ReadIdentifier(std::string& word);
// The first word of a line: the character at LineColumn and the identifier after it.
bool ReadFirstWord(std::string& word);
// The text of one operand, up to a ",", a ";" or the end; quoted parts are kept whole.
std::string ReadOperand(int maxLength);
// Fills OperandColumn and OperandCount for the operands after the mnemonic.
void SplitOperands();
void StripTrailingBlanks(std::string& text);

} // namespace asmcore

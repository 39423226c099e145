// The core's internal pass and line state, shared by its units.
#pragma once

#include "asmcore/assembler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace asmcore {

// SetErrorText of before + fileName + after, remembering where the file name stands.
void SetErrorTextNaming(std::string_view before, std::string_view fileName, std::string_view after);

inline constexpr std::size_t MaxLineText = 255;
inline constexpr std::size_t MaxIdentifier = 32;
// An operand count above three: the scanner's count of a longer list, and in an
// instruction-table row a line that takes any number.
inline constexpr std::uint16_t ManyOperands = 255;
inline constexpr std::size_t MaxLineWords = 128;
inline constexpr std::uint16_t LastProgramAddress = 0x1FFF; // 8K words of program memory

enum class ListPrefixKind { PrefixBlank, PrefixAddress, PrefixValue };

// Pass state.
extern std::uint16_t LocationCounter;
extern bool EndReached;

// Line state, cleared at the start of every line.
extern std::string LineLabel;
extern std::string Mnemonic;
extern SymbolKind LabelKind;
extern std::int32_t LabelValue;
extern std::array<std::int16_t, 4> OperandColumn; // indexed 1 to 3
extern std::uint16_t OperandCount;
extern std::uint16_t EntryIndex; // 1-based position in InstructionTable
extern std::uint16_t LineWordCount;
extern std::array<std::uint16_t, MaxLineWords + 1> LineWords; // indexed 1 to 128
extern ListPrefixKind ListPrefix;
extern std::int32_t ListValue;
extern char CurrentChar;

// Number and include depth of the current line as it was read, before an INCLUDE
// on it moved them to the included file.
extern std::int16_t ListedLineNumber;
extern std::int16_t ListedIncludeDepth;

} // namespace asmcore

// The core's internal pass and line state, shared by its units.
#pragma once

#include "asmcore/assembler.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace asmcore {

// Makes the calling thread's strings of the line state: the core runs it on the threads it
// starts before they use the core (the main thread's are made before main).
void PrepareThreadState();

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
extern constinit thread_local std::uint16_t LocationCounter;
extern constinit thread_local bool EndReached;
extern constinit thread_local std::uint32_t MainLinesRead; // lines of the main source read so far

// Line state, cleared at the start of every line.
extern thread_local std::string LineLabel;
// A part of LineText, or of the scanner's own buffer where the first word joins two parts.
extern constinit thread_local std::string_view Mnemonic;
extern constinit thread_local SymbolKind LabelKind;
extern constinit thread_local std::int32_t LabelValue;
extern constinit thread_local std::array<std::int16_t, 4> OperandColumn; // indexed 1 to 3
extern constinit thread_local std::uint16_t OperandCount;
extern constinit thread_local std::uint16_t EntryIndex; // 1-based position in InstructionTable
extern constinit thread_local std::uint16_t LineWordCount;
// Indexed 1 to 128.
extern constinit thread_local std::array<std::uint16_t, MaxLineWords + 1> LineWords;
extern constinit thread_local ListPrefixKind ListPrefix;
extern constinit thread_local std::int32_t ListValue;
extern constinit thread_local char CurrentChar;

// Number and include depth of the current line as it was read, before an INCLUDE
// on it moved them to the included file.
extern constinit thread_local std::int16_t ListedLineNumber;
extern constinit thread_local std::int16_t ListedIncludeDepth;

} // namespace asmcore

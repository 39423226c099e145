// What pass 1 found on each line before it evaluated the line's operands: the label, the row
// of the instruction table, where the mnemonic ends and how the operands split. Pass 2 takes
// that over for a line whose text is the very same as pass 1 read as that line, instead of
// scanning it again: the scan depends on nothing but the text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace asmcore {

// The start of pass 1: the lines of an earlier pass 1 are forgotten.
void ForgetLineScans();
// The start of pass 2: the noted lines are looked for from the first one on.
void RewindLineScans();
// The start of every line: nothing is noted or taken for it yet.
void EndLineScan();

// Pass 1, once label and mnemonic of the line with that index (counted from 0 in the order
// read) are read and found: notes LineLabel, EntryIndex (0: no mnemonic), the column of the
// label's ":" and LineColumn, which stands after the mnemonic. The line's operand split
// (SplitLineOperands) is noted with them.
void NoteLineScan(std::size_t lineIndex, std::int16_t colonColumn);

struct TakenScan {
    std::int16_t colonColumn; // where the label's ":" stands
    std::int16_t mnemonicEnd; // LineColumn after the mnemonic
};
// Pass 2: when pass 1 noted the line of that index with the text of LineText, sets LineLabel
// and EntryIndex as pass 1 found them and returns true.
bool TakeLineScan(std::size_t lineIndex, TakenScan& taken);

// SplitOperands, or the split that pass 1 made of the line being taken.
void SplitLineOperands();

} // namespace asmcore

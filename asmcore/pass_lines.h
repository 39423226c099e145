// The steps of the pass loops that the stretches of pass 2 on other threads take as well.
#pragma once

#include "asmcore/core_state.h"

#include <string_view>

namespace asmcore {

// The current line cut to the longest that a line holds.
inline void CutLongLine() {
    if (LineText.size() > MaxLineText) LineText = LineText.substr(0, MaxLineText);
}

// The next line, going back to the enclosing files as include files end.
inline bool NextSourceLine() {
    bool ok = Hooks.ReadSourceLine();
    while (!ok && IncludeDepth >= 1) {
        LineNumber = Hooks.PopInclude();
        ok = Hooks.ReadSourceLine();
    }
    CutLongLine();
    if (ok && IncludeDepth == 0) ++MainLinesRead;
    return ok;
}
// Pass 1 or 2 of the line just read, up to the start of the next; false on an error.
bool AssemblePass1Line();
bool AssemblePass2Line(bool withListing, bool withObject);
// Pass 1 of the line just read as far as it needs nothing of the lines before it: its label
// (in LineLabel, of LabelKind, with LabelValue for an EQU) and its size (in LineWordCount),
// without LocationCounter and, with SymbolsWithheld set, without the symbols. An EQU whose
// value adds or subtracts one symbol, outside HI() and LO(), names it in ScannedEquSymbol;
// LabelValue is its value for a symbol of value 0 then. False when the line needs more (ORG,
// INCLUDE, END, an EQU of other symbols) or holds an error: then only pass 1 itself tells what
// it does.
bool ScanPass1Line();
struct EquSymbol {
    std::string_view Name; // empty: none; within LineText
    bool Subtracted = false;
};
extern constinit thread_local EquSymbol ScannedEquSymbol;

} // namespace asmcore

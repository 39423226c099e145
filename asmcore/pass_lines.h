// The steps of the pass loops that the stretches of pass 2 on other threads take as well.
#pragma once

#include "asmcore/core_state.h"

namespace asmcore {

// The next line, going back to the enclosing files as include files end.
inline bool NextSourceLine() {
    bool ok = Hooks.ReadSourceLine();
    while (!ok && IncludeDepth >= 1) {
        LineNumber = Hooks.PopInclude();
        ok = Hooks.ReadSourceLine();
    }
    if (LineText.size() > MaxLineText) LineText = LineText.substr(0, MaxLineText);
    if (ok && IncludeDepth == 0) ++MainLinesRead;
    return ok;
}
// Pass 1 or 2 of the line just read, up to the start of the next; false on an error.
bool AssemblePass1Line();
bool AssemblePass2Line(bool withListing, bool withObject);
// Pass 1 of the line just read as far as it needs nothing of the lines before it: its label
// (in LineLabel, of LabelKind, with LabelValue for an EQU) and its size (in LineWordCount),
// without LocationCounter and, with SymbolsWithheld set, without the symbols. False when the
// line needs them (ORG, INCLUDE, END, an EQU of a symbol) or holds an error: then only pass 1
// itself tells what it does.
bool ScanPass1Line();

} // namespace asmcore

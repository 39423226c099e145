// The steps of the pass loops that the stretches of pass 2 on other threads take as well.
#pragma once

namespace asmcore {

// The next line, going back to the enclosing files as include files end.
bool NextSourceLine();
// Pass 2 of the line just read, up to the start of the next; false on an error.
bool AssemblePass2Line(bool withListing, bool withObject);

} // namespace asmcore

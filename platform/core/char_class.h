// Character classes of code page 437 text: word characters and letter case.
#pragma once

namespace platform {

// Letters (umlauts included), digits and the underscore.
bool IsWordChar(char c);
// The lower-case form of a code-page-437 letter; any other byte unchanged.
char FoldCase(char c);
// The lower-case form of an ASCII letter; every other byte unchanged (file names, whose
// bytes above 127 are of unknown case).
char FoldAsciiCase(char c);

} // namespace platform

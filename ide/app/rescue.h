// Keeping the modified texts when a signal ends zorbin.
#pragma once

#include <string>
#include <vector>

namespace ide {

class IdeApplication;

// Writes every modified text of an editor window beside its file as NAME.save (an untitled
// one as Untitled.save in the current directory); where that name exists, NAME.save.1,
// NAME.save.2, ... A text whose folder takes no file goes into the home folder ($HOME) under
// its file's own name instead. The clipboard is not a window's text. Returns one line per text,
// saying where it went or why it could not be written.
std::vector<std::string> RescueModifiedTexts(IdeApplication& app);

// The name for a rescued text: base + ".save", or the first of base + ".save.N" (N = 1, 2, ...)
// for which exists is false.
template <typename Exists> std::string RescueName(const std::string& base, Exists exists) {
    std::string name = base + ".save";
    for (int n = 1; exists(name); ++n)
        name = base + ".save." + std::to_string(n);
    return name;
}

} // namespace ide

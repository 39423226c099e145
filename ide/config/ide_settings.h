// IdeSettings: the IDE's settings, kept in ZORBIN.CFG of the current directory.
#pragma once

#include "ide/config/short_text.h"

#include <cstdint>

namespace ide {

// The texts that the options dialog edits, in the order of their keys in the file.
struct IdeSettingsTexts {
    ShortText<48> MainSource;
    ShortText<48> ProgrammerPath{"BRENZO.EXE"};
    ShortText<128> ProgrammerParams{"%p%f.HEX"};
    ShortText<4> SourceExtension{".PIC"};
    ShortText<24> SpecialVideo{"79 4 4 VGA 132x60"};
    // "1" (or anything but "0"): editors colour the words of their sources.
    ShortText<1> SyntaxColours{"1"};

    bool ShowsSyntaxColours() const { return SyntaxColours.Text() != "0"; }
};

struct IdeSettings : IdeSettingsTexts {
    // Taken from SpecialVideo: mode number, mouse delta X, mouse delta Y.
    std::int16_t SpecialMode = 0;
    std::int16_t MouseDeltaX = 8;
    std::int16_t MouseDeltaY = 8;
};

// Start-up: reads the texts and the three numbers, adding missing keys with the
// values that settings holds.
void LoadIdeSettings(IdeSettings& settings);

// After the options dialog ended with OK: writes the texts of edited that differ from
// settings, takes the three numbers from the "videospezimod" value now in the file, and
// makes the edited texts current. False when a changed text could not be stored.
bool StoreIdeSettings(IdeSettings& settings, const IdeSettingsTexts& edited);

} // namespace ide

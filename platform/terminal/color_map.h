// Screen attributes mapped onto what the terminal can show.
#pragma once

#include "platform/core/screen_buffer.h"

#include <cstdint>

namespace platform {

enum class ColorMode { Monochrome, Eight, Sixteen };

// The mode a terminal supports, from its numbers of colours and colour pairs.
ColorMode ColorModeOf(int colors, int colorPairs);

// The terminal's colour numbers (ANSI order, red in bit 0); 8 is added for the bright ones.
enum TerminalColor : short {
    tcNone = -1,
    tcBlack = 0,
    tcRed,
    tcGreen,
    tcYellow,
    tcBlue,
    tcMagenta,
    tcCyan,
    tcWhite,
};

// Text attributes besides the colours.
enum TextStyle : std::uint8_t { tsNormal = 0, tsBold = 1, tsReverse = 2, tsUnderline = 4 };

struct TerminalStyle {
    short foreground = tcNone;
    short background = tcNone;
    std::uint8_t attributes = tsNormal; // TextStyle bits
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// Sixteen: the 16 colours, bright backgrounds included. Eight: bright foregrounds in bold,
// backgrounds in their dark form. Monochrome: a light background in reverse, a bright
// foreground in bold, blue (the monochrome adapter's underline) underlined.
TerminalStyle StyleOf(Attribute attr, ColorMode mode);

} // namespace platform

// Screen attributes mapped onto what the terminal can show.
#pragma once

#include "platform/screen/screen_buffer.h"

#include <curses.h>

namespace platform {

enum class ColorMode { Monochrome, Eight, Sixteen };

// The mode a terminal supports, from its numbers of colours and colour pairs.
ColorMode ColorModeOf(int colors, int colorPairs);

// Colours are ncurses colour numbers (-1 for none, in monochrome).
struct TerminalStyle {
    short foreground = -1;
    short background = -1;
    attr_t attributes = A_NORMAL;
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// Sixteen: the 16 colours, bright backgrounds included. Eight: bright foregrounds in bold,
// backgrounds in their dark form. Monochrome: a light background in reverse, a bright
// foreground in bold, blue (the monochrome adapter's underline) underlined.
TerminalStyle StyleOf(Attribute attr, ColorMode mode);

} // namespace platform

#include "color_map.h"

namespace platform {

namespace {

// PC colour order (blue in bit 0, red in bit 2) to ncurses' (red in bit 0).
constexpr short CursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

} // namespace

ColorMode ColorModeOf(int colors, int colorPairs) {
    if (colors >= 16 && colorPairs > 256) return ColorMode::Sixteen;
    if (colors >= 8 && colorPairs >= 64) return ColorMode::Eight;
    return ColorMode::Monochrome;
}

TerminalStyle StyleOf(Attribute attr, ColorMode mode) {
    int fg = attr & 0x0F;
    int bg = attr >> 4;
    TerminalStyle style;
    switch (mode) {
    case ColorMode::Sixteen:
        style.foreground = static_cast<short>(CursesColor[fg & 7] + (fg & 8));
        style.background = static_cast<short>(CursesColor[bg & 7] + (bg & 8));
        break;
    case ColorMode::Eight:
        style.foreground = CursesColor[fg & 7];
        style.background = CursesColor[bg & 7];
        if (fg & 8) style.attributes |= A_BOLD;
        break;
    case ColorMode::Monochrome:
        if (bg & 7)
            style.attributes |= A_REVERSE;
        else if ((fg & 7) == 1)
            style.attributes |= A_UNDERLINE;
        if (fg & 8) style.attributes |= A_BOLD;
        break;
    }
    return style;
}

} // namespace platform

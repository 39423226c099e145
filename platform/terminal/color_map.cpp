#include "color_map.h"

namespace platform {

namespace {

// PC colour order (blue in bit 0, red in bit 2) to the terminal's (red in bit 0).
constexpr short TermColor[8] = {tcBlack, tcBlue,    tcGreen,  tcCyan,
                                tcRed,   tcMagenta, tcYellow, tcWhite};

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
        style.foreground = static_cast<short>(TermColor[fg & 7] + (fg & 8));
        style.background = static_cast<short>(TermColor[bg & 7] + (bg & 8));
        break;
    case ColorMode::Eight:
        style.foreground = TermColor[fg & 7];
        style.background = TermColor[bg & 7];
        if (fg & 8) style.attributes |= tsBold;
        break;
    case ColorMode::Monochrome:
        if (bg & 7)
            style.attributes |= tsReverse;
        else if ((fg & 7) == 1)
            style.attributes |= tsUnderline;
        if (fg & 8) style.attributes |= tsBold;
        break;
    }
    return style;
}

} // namespace platform

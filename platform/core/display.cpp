#include "platform/core/display.h"

namespace platform {

std::optional<Point> ScreenSizeForMode(std::uint16_t mode) {
    bool smallFont = (mode & 0xFF00) != 0;
    switch (mode & 0xFF) {
    case 3:
    case 7:
        return Point{80, smallFont ? 50 : 25};
    case 16:
        return Point{80, 25};
    case 18:
        return Point{80, 30};
    case 79:
        return Point{132, 60};
    default:
        return std::nullopt;
    }
}

std::uint16_t DescribeScreenMode(std::uint16_t mode, Point size) {
    std::uint16_t bios = mode & 0xFF;
    bool graphics = bios == 16 || bios == 18;
    return static_cast<std::uint16_t>(bios | (size.y > 25 && !graphics ? 0x100 : 0));
}

Point ShadowSizeForMode(std::uint16_t mode) {
    if ((mode & 0xFF) == 7) return {0, 0};
    return {(mode & 0x100) ? 1 : 2, 1};
}

PaletteKind PaletteForMode(std::uint16_t mode) {
    switch (mode & 0xFF) {
    case 7:
        return PaletteKind::Monochrome;
    case 2:
        return PaletteKind::BlackWhite;
    default:
        return PaletteKind::Color;
    }
}

DisplayState& Display() {
    static DisplayState state;
    return state;
}

} // namespace platform

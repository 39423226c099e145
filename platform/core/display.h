// The screen mode word and what depends on it: size, shadows, palette, mouse deltas.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/palette.h"

#include <cstdint>
#include <optional>

namespace platform {

// Mode word: low byte the BIOS mode, high byte non-zero for the 8 x 8 character set.
// The size a mode asks for: 3 and 7 are 80 x 25 (80 x 50 with the high byte), 16 is 80 x 25,
// 18 is 80 x 30, 79 is 132 x 60; other modes ask for none and keep the current size.
std::optional<Point> ScreenSizeForMode(std::uint16_t mode);
// The mode word that describes a screen: the BIOS mode with 0x100 when it has more than
// 25 rows (not in the graphics modes 16 and 18).
std::uint16_t DescribeScreenMode(std::uint16_t mode, Point size);
// Shadow size: 2 columns and 1 row, 1 column with 0x100, none in monochrome mode 7.
Point ShadowSizeForMode(std::uint16_t mode);
// The monochrome palette in mode 7, black-and-white in mode 2, colour otherwise.
PaletteKind PaletteForMode(std::uint16_t mode);

// The state of the screen in use.
struct DisplayState {
    std::uint16_t mode = 3;
    Point shadowSize{2, 1};
    Point mouseDelta{8, 8};
    bool monochrome = false;
};
DisplayState& Display();

} // namespace platform

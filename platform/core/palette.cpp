#include "platform/core/palette.h"

#include <array>

namespace platform {

namespace {

constexpr std::size_t AppCount = static_cast<std::size_t>(AppColor::Count);
constexpr std::size_t WindowCount = static_cast<std::size_t>(WindowColor::Count) - 1;

using AppTable = std::array<Attribute, AppCount>;
using WindowTable = std::array<Attribute, WindowCount>;

struct PaletteTables {
    AppTable app;
    std::array<WindowTable, 3> windows; // blue, cyan, gray
};

// The control colours are those of a gray dialog; blue and cyan windows differ in the first
// eight roles (frame, scroll bar, interior text).
constexpr WindowTable WithFrame(WindowTable controls, std::array<Attribute, 8> frame) {
    for (std::size_t i = 0; i < frame.size(); ++i)
        controls[i] = frame[i];
    return controls;
}

constexpr WindowTable ColorControls = {0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70,
                                       0x7F, 0x70,                         // frame .. reserved
                                       0x70, 0x7F, 0x7E,                   // labels
                                       0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x70, // buttons
                                       0x30,                               // cluster
                                       0x1F, 0x2F, 0x1A,                   // input line
                                       0x20, 0x72,                         // history
                                       0x30, 0x2F, 0x3E, 0x31,             // list
                                       0x13,                               // info pane
                                       0x3F, 0x3E, 0x38, // cluster selected, shortcut, disabled
                                       0x70};            // static text

constexpr PaletteTables ColorTables = {
    {0x71, 0x70, 0x78, 0x74, 0x20, 0x28, 0x24, 0x70, 0x78, 0x74, 0x20, 0x28, 0x24},
    {WithFrame(ColorControls, {0x17, 0x1F, 0x1A, 0x31, 0x31, 0x1E, 0x71, 0x1F}),
     WithFrame(ColorControls, {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x21, 0x3F}), ColorControls}};

constexpr WindowTable BlackWhiteWindow = {0x70, 0x7F, 0x7F, 0x07, 0x07, 0x70,
                                          0x07, 0x70,                         // frame .. reserved
                                          0x70, 0x7F, 0x7F,                   // labels
                                          0x07, 0x0F, 0x0F, 0x78, 0x0F, 0x70, // buttons
                                          0x07,                               // cluster
                                          0x07, 0x70, 0x0F,                   // input line
                                          0x07, 0x70,                         // history
                                          0x07, 0x70, 0x0F, 0x07,             // list
                                          0x07,                               // info pane
                                          0x0F, 0x0F, 0x78, // cluster selected, shortcut, disabled
                                          0x70};

constexpr PaletteTables BlackWhiteTables = {
    {0x70, 0x70, 0x78, 0x7F, 0x07, 0x08, 0x0F, 0x70, 0x78, 0x7F, 0x07, 0x08, 0x0F},
    {BlackWhiteWindow, BlackWhiteWindow, BlackWhiteWindow}};

// A monochrome screen knows normal, bright, reverse and underline.
constexpr WindowTable MonochromeWindow = {0x07, 0x0F, 0x0F, 0x07, 0x07, 0x07,
                                          0x70, 0x07,                         // frame .. reserved
                                          0x07, 0x0F, 0x0F,                   // labels
                                          0x70, 0x7F, 0x7F, 0x70, 0x7F, 0x07, // buttons
                                          0x07,                               // cluster
                                          0x70, 0x0F, 0x07,                   // input line
                                          0x70, 0x07,                         // history
                                          0x07, 0x70, 0x0F, 0x07,             // list
                                          0x07,                               // info pane
                                          0x0F, 0x0F, 0x07, // cluster selected, shortcut, disabled
                                          0x07};

constexpr PaletteTables MonochromeTables = {
    {0x07, 0x70, 0x70, 0x7F, 0x07, 0x07, 0x0F, 0x70, 0x70, 0x7F, 0x07, 0x07, 0x0F},
    {MonochromeWindow, MonochromeWindow, MonochromeWindow}};

PaletteKind currentKind = PaletteKind::Color;

const PaletteTables& Tables() {
    switch (currentKind) {
    case PaletteKind::BlackWhite:
        return BlackWhiteTables;
    case PaletteKind::Monochrome:
        return MonochromeTables;
    case PaletteKind::Color:
        break;
    }
    return ColorTables;
}

} // namespace

PaletteKind CurrentPalette() {
    return currentKind;
}
void SetCurrentPalette(PaletteKind kind) {
    currentKind = kind;
}

Attribute ColorOf(AppColor role) {
    return Tables().app[static_cast<std::size_t>(role)];
}

Attribute ColorOf(WindowScheme scheme, WindowColor role) {
    return Tables().windows[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(role) - 1];
}

Attribute ShadowAttribute() {
    return currentKind == PaletteKind::Color ? 0x08 : 0x07;
}

} // namespace platform

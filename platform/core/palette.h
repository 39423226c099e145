// Colours: one application palette (colour, black-and-white or monochrome), looked up by role.
#pragma once

#include "platform/core/screen_buffer.h"

#include <cstdint>

namespace platform {

enum class PaletteKind : std::uint8_t { Color, BlackWhite, Monochrome };

// Roles of the views that lie directly on the application.
enum class AppColor : std::uint8_t {
    Background, // desktop pattern
    MenuNormal,
    MenuDisabled,
    MenuShortcut,
    MenuSelected,
    MenuSelectedDisabled,
    MenuSelectedShortcut,
    StatusNormal,
    StatusDisabled,
    StatusShortcut,
    StatusSelected,
    StatusSelectedDisabled,
    StatusSelectedShortcut,
    Count
};

// The colour set of a window: blue (editors), cyan (help, clipboard), gray (dialogs).
enum class WindowScheme : std::uint8_t { Blue, Cyan, Gray };

// Roles of the views inside a window; each scheme gives every role its own attribute.
// The numbers count from 1 (InputNormal is colour 19, as in a dialog).
enum class WindowColor : std::uint8_t {
    FramePassive = 1,
    FrameActive,
    FrameIcon,
    ScrollBarPage,
    ScrollBarControls,
    Text,         // interior, ordinary text
    SelectedText, // interior, selected text
    Reserved8,
    LabelNormal,
    LabelHighlight, // label of the focused control
    LabelShortcut,
    ButtonNormal,
    ButtonDefault,
    ButtonSelected,
    ButtonDisabled,
    ButtonShortcut,
    ButtonShadow,
    ClusterNormal, // check boxes and radio buttons
    InputNormal,   // 19
    InputSelected,
    InputArrow,
    HistoryArrow,
    HistorySides,
    ListNormal,
    ListFocused,
    ListSelected,
    ListDivider,
    InfoPane,
    ClusterSelected,
    ClusterShortcut,
    ClusterDisabled,
    StaticText,
    // Source text in an editor, by the kind of its words.
    SyntaxMnemonic,
    SyntaxDirective,
    SyntaxUnknown, // a word in the mnemonic's place that is none
    SyntaxLabel,
    SyntaxNumber,
    SyntaxCharConstant,
    SyntaxComment,
    Count
};

// The palette in use; the program sets it from the screen mode.
PaletteKind CurrentPalette();
void SetCurrentPalette(PaletteKind kind);

Attribute ColorOf(AppColor role);
Attribute ColorOf(WindowScheme scheme, WindowColor role);

// The shadow cell drawn over a cell: the character kept, dimmed colours.
Attribute ShadowAttribute();

} // namespace platform

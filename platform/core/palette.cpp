#include "platform/core/palette.h"

#include <array>
#include <cstddef>

namespace platform {

namespace {

template <typename Role> struct RoleColor {
    Role role;
    Attribute attribute;
};

// One palette: an attribute for every role of Role, the roles counted from First.
template <typename Role, std::size_t First> struct RoleTable {
    static constexpr std::size_t Size = static_cast<std::size_t>(Role::Count) - First;
    std::array<Attribute, Size> attributes{};

    constexpr Attribute operator[](Role role) const {
        return attributes[static_cast<std::size_t>(role) - First];
    }
};

// Builds a palette from lists of rows. Every role must be given exactly once over all the
// lists: a forgotten or doubled role stops the build here instead of drawing black on black.
template <typename Role, std::size_t First, std::size_t... Sizes>
consteval RoleTable<Role, First> ByRole(const RoleColor<Role> (&... lists)[Sizes]) {
    RoleTable<Role, First> table;
    std::array<bool, RoleTable<Role, First>::Size> given{};
    auto take = [&](const auto& rows) {
        for (const RoleColor<Role>& row : rows) {
            const std::size_t index = static_cast<std::size_t>(row.role) - First;
            if (index >= given.size() || given[index])
                throw "palette role out of range or given twice";
            given[index] = true;
            table.attributes[index] = row.attribute;
        }
    };
    (take(lists), ...);
    for (bool roleGiven : given)
        if (!roleGiven) throw "palette role without a colour";
    return table;
}

using AppTable = RoleTable<AppColor, 0>;
using WindowTable = RoleTable<WindowColor, 1>;

using AppRow = RoleColor<AppColor>;
using WindowRow = RoleColor<WindowColor>;

template <std::size_t N> consteval AppTable App(const AppRow (&rows)[N]) {
    return ByRole<AppColor, 0>(rows);
}

template <std::size_t... Sizes> consteval WindowTable Window(const WindowRow (&... lists)[Sizes]) {
    return ByRole<WindowColor, 1>(lists...);
}

struct PaletteTables {
    AppTable app;
    std::array<WindowTable, 3> windows; // indexed by WindowScheme
};

using A = AppColor;
using W = WindowColor;

// clang-format off

// The control colours are those of a gray dialog; blue and cyan windows have their own frame,
// scroll bar and interior colours.
constexpr WindowRow GrayFrame[] = {
    {W::FramePassive, 0x70}, {W::FrameActive, 0x7F}, {W::FrameIcon, 0x7A},
    {W::ScrollBarPage, 0x13}, {W::ScrollBarControls, 0x13},
    {W::Text, 0x70}, {W::SelectedText, 0x7F}, {W::Reserved8, 0x70},
    {W::SyntaxMnemonic, 0x71}, {W::SyntaxDirective, 0x73}, {W::SyntaxUnknown, 0x4F},
    {W::SyntaxLabel, 0x72}, {W::SyntaxNumber, 0x75}, {W::SyntaxCharConstant, 0x74},
    {W::SyntaxComment, 0x78},
};
constexpr WindowRow BlueFrame[] = {
    {W::FramePassive, 0x17}, {W::FrameActive, 0x1F}, {W::FrameIcon, 0x1A},
    {W::ScrollBarPage, 0x31}, {W::ScrollBarControls, 0x31},
    {W::Text, 0x1E}, {W::SelectedText, 0x71}, {W::Reserved8, 0x1F},
    {W::SyntaxMnemonic, 0x1F}, {W::SyntaxDirective, 0x1B}, {W::SyntaxUnknown, 0x4F},
    {W::SyntaxLabel, 0x1A}, {W::SyntaxNumber, 0x1D}, {W::SyntaxCharConstant, 0x1C},
    {W::SyntaxComment, 0x17},
};
constexpr WindowRow CyanFrame[] = {
    {W::FramePassive, 0x37}, {W::FrameActive, 0x3F}, {W::FrameIcon, 0x3A},
    {W::ScrollBarPage, 0x13}, {W::ScrollBarControls, 0x13},
    {W::Text, 0x3E}, {W::SelectedText, 0x21}, {W::Reserved8, 0x3F},
    {W::SyntaxMnemonic, 0x3F}, {W::SyntaxDirective, 0x31}, {W::SyntaxUnknown, 0x4F},
    {W::SyntaxLabel, 0x3A}, {W::SyntaxNumber, 0x3D}, {W::SyntaxCharConstant, 0x3C},
    {W::SyntaxComment, 0x30},
};
constexpr WindowRow ColorControls[] = {
    {W::LabelNormal, 0x70}, {W::LabelHighlight, 0x7F}, {W::LabelShortcut, 0x7E},
    {W::ButtonNormal, 0x20}, {W::ButtonDefault, 0x2B}, {W::ButtonSelected, 0x2F},
    {W::ButtonDisabled, 0x78}, {W::ButtonShortcut, 0x2E}, {W::ButtonShadow, 0x70},
    {W::ClusterNormal, 0x30},
    {W::InputNormal, 0x1F}, {W::InputSelected, 0x2F}, {W::InputArrow, 0x1A},
    {W::HistoryArrow, 0x20}, {W::HistorySides, 0x72},
    {W::ListNormal, 0x30}, {W::ListFocused, 0x2F}, {W::ListSelected, 0x3E}, {W::ListDivider, 0x31},
    {W::InfoPane, 0x13},
    {W::ClusterSelected, 0x3F}, {W::ClusterShortcut, 0x3E}, {W::ClusterDisabled, 0x38},
    {W::StaticText, 0x70},
};

constexpr PaletteTables ColorTables = {
    App({
        {A::Background, 0x71},
        {A::MenuNormal, 0x70}, {A::MenuDisabled, 0x78}, {A::MenuShortcut, 0x74},
        {A::MenuSelected, 0x20}, {A::MenuSelectedDisabled, 0x28}, {A::MenuSelectedShortcut, 0x24},
        {A::StatusNormal, 0x70}, {A::StatusDisabled, 0x78}, {A::StatusShortcut, 0x74},
        {A::StatusSelected, 0x20}, {A::StatusSelectedDisabled, 0x28}, {A::StatusSelectedShortcut, 0x24},
    }),
    {Window(BlueFrame, ColorControls), Window(CyanFrame, ColorControls),
     Window(GrayFrame, ColorControls)}};

constexpr WindowRow BlackWhiteRows[] = {
    {W::FramePassive, 0x70}, {W::FrameActive, 0x7F}, {W::FrameIcon, 0x7F},
    {W::ScrollBarPage, 0x07}, {W::ScrollBarControls, 0x07},
    {W::Text, 0x70}, {W::SelectedText, 0x07}, {W::Reserved8, 0x70},
    {W::LabelNormal, 0x70}, {W::LabelHighlight, 0x7F}, {W::LabelShortcut, 0x7F},
    {W::ButtonNormal, 0x07}, {W::ButtonDefault, 0x0F}, {W::ButtonSelected, 0x0F},
    {W::ButtonDisabled, 0x78}, {W::ButtonShortcut, 0x0F}, {W::ButtonShadow, 0x70},
    {W::ClusterNormal, 0x07},
    {W::InputNormal, 0x07}, {W::InputSelected, 0x70}, {W::InputArrow, 0x0F},
    {W::HistoryArrow, 0x07}, {W::HistorySides, 0x70},
    {W::ListNormal, 0x07}, {W::ListFocused, 0x70}, {W::ListSelected, 0x0F}, {W::ListDivider, 0x07},
    {W::InfoPane, 0x07},
    {W::ClusterSelected, 0x0F}, {W::ClusterShortcut, 0x0F}, {W::ClusterDisabled, 0x78},
    {W::StaticText, 0x70},
    {W::SyntaxMnemonic, 0x7F}, {W::SyntaxDirective, 0x7F}, {W::SyntaxUnknown, 0x0F},
    {W::SyntaxLabel, 0x70}, {W::SyntaxNumber, 0x70}, {W::SyntaxCharConstant, 0x70},
    {W::SyntaxComment, 0x78},
};
constexpr WindowTable BlackWhiteWindow = Window(BlackWhiteRows);

constexpr PaletteTables BlackWhiteTables = {
    App({
        {A::Background, 0x70},
        {A::MenuNormal, 0x70}, {A::MenuDisabled, 0x78}, {A::MenuShortcut, 0x7F},
        {A::MenuSelected, 0x07}, {A::MenuSelectedDisabled, 0x08}, {A::MenuSelectedShortcut, 0x0F},
        {A::StatusNormal, 0x70}, {A::StatusDisabled, 0x78}, {A::StatusShortcut, 0x7F},
        {A::StatusSelected, 0x07}, {A::StatusSelectedDisabled, 0x08}, {A::StatusSelectedShortcut, 0x0F},
    }),
    {BlackWhiteWindow, BlackWhiteWindow, BlackWhiteWindow}};

// A monochrome screen knows normal, bright, reverse and underline.
constexpr WindowRow MonochromeRows[] = {
    {W::FramePassive, 0x07}, {W::FrameActive, 0x0F}, {W::FrameIcon, 0x0F},
    {W::ScrollBarPage, 0x07}, {W::ScrollBarControls, 0x07},
    {W::Text, 0x07}, {W::SelectedText, 0x70}, {W::Reserved8, 0x07},
    {W::LabelNormal, 0x07}, {W::LabelHighlight, 0x0F}, {W::LabelShortcut, 0x0F},
    {W::ButtonNormal, 0x70}, {W::ButtonDefault, 0x7F}, {W::ButtonSelected, 0x7F},
    {W::ButtonDisabled, 0x70}, {W::ButtonShortcut, 0x7F}, {W::ButtonShadow, 0x07},
    {W::ClusterNormal, 0x07},
    {W::InputNormal, 0x70}, {W::InputSelected, 0x0F}, {W::InputArrow, 0x07},
    {W::HistoryArrow, 0x70}, {W::HistorySides, 0x07},
    {W::ListNormal, 0x07}, {W::ListFocused, 0x70}, {W::ListSelected, 0x0F}, {W::ListDivider, 0x07},
    {W::InfoPane, 0x07},
    {W::ClusterSelected, 0x0F}, {W::ClusterShortcut, 0x0F}, {W::ClusterDisabled, 0x07},
    {W::StaticText, 0x07},
    {W::SyntaxMnemonic, 0x0F}, {W::SyntaxDirective, 0x0F}, {W::SyntaxUnknown, 0x70},
    {W::SyntaxLabel, 0x07}, {W::SyntaxNumber, 0x07}, {W::SyntaxCharConstant, 0x07},
    {W::SyntaxComment, 0x07},
};
constexpr WindowTable MonochromeWindow = Window(MonochromeRows);

constexpr PaletteTables MonochromeTables = {
    App({
        {A::Background, 0x07},
        {A::MenuNormal, 0x70}, {A::MenuDisabled, 0x70}, {A::MenuShortcut, 0x7F},
        {A::MenuSelected, 0x07}, {A::MenuSelectedDisabled, 0x07}, {A::MenuSelectedShortcut, 0x0F},
        {A::StatusNormal, 0x70}, {A::StatusDisabled, 0x70}, {A::StatusShortcut, 0x7F},
        {A::StatusSelected, 0x07}, {A::StatusSelectedDisabled, 0x07}, {A::StatusSelectedShortcut, 0x0F},
    }),
    {MonochromeWindow, MonochromeWindow, MonochromeWindow}};

// clang-format on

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
    return Tables().app[role];
}

Attribute ColorOf(WindowScheme scheme, WindowColor role) {
    return Tables().windows[static_cast<std::size_t>(scheme)][role];
}

Attribute ShadowAttribute() {
    return currentKind == PaletteKind::Color ? 0x08 : 0x07;
}

} // namespace platform

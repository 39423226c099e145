#include "platform/terminal/color_map.h"
#include "platform/terminal/glyph_fallback.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(ColorModeOf, NeedsEnoughPairsForItsCombinations) {
    EXPECT_EQ(ColorModeOf(256, 65536), ColorMode::Sixteen);
    EXPECT_EQ(ColorModeOf(16, 256), ColorMode::Eight); // pair 0 is fixed: 255 are too few
    EXPECT_EQ(ColorModeOf(8, 64), ColorMode::Eight);
    EXPECT_EQ(ColorModeOf(8, 32), ColorMode::Monochrome);
    EXPECT_EQ(ColorModeOf(0, 0), ColorMode::Monochrome);
}

TEST(StyleOf, AttributesInEachMode) {
    struct Case {
        Attribute attr;
        ColorMode mode;
        TerminalStyle style;
    };
    const Case cases[] = {
        {0x07, ColorMode::Sixteen, {tcWhite, tcBlack, tsNormal}},
        {0x1E, ColorMode::Sixteen, {tcYellow + 8, tcBlue, tsNormal}},
        {0x9F, ColorMode::Sixteen, {tcWhite + 8, tcBlue + 8, tsNormal}}, // bright bg
        {0x34, ColorMode::Sixteen, {tcRed, tcCyan, tsNormal}},
        {0x1E, ColorMode::Eight, {tcYellow, tcBlue, tsBold}},
        {0x9F, ColorMode::Eight, {tcWhite, tcBlue, tsBold}},
        {0x25, ColorMode::Eight, {tcMagenta, tcGreen, tsNormal}},
        {0x07, ColorMode::Monochrome, {-1, -1, tsNormal}},
        {0x0F, ColorMode::Monochrome, {-1, -1, tsBold}},
        {0x70, ColorMode::Monochrome, {-1, -1, tsReverse}},
        {0x01, ColorMode::Monochrome, {-1, -1, tsUnderline}},
        {0x09, ColorMode::Monochrome, {-1, -1, tsUnderline | tsBold}},
        {0x7F, ColorMode::Monochrome, {-1, -1, tsReverse | tsBold}},
    };
    for (const auto& c : cases) {
        TerminalStyle got = StyleOf(c.attr, c.mode);
        EXPECT_EQ(got.foreground, c.style.foreground) << std::hex << int(c.attr);
        EXPECT_EQ(got.background, c.style.background) << std::hex << int(c.attr);
        EXPECT_EQ(got.attributes, c.style.attributes) << std::hex << int(c.attr);
    }
}

TEST(AsciiFallback, FramesBlocksArrowsAndTheRest) {
    struct Case {
        char32_t glyph;
        char ascii;
    };
    const Case cases[] = {
        {U'─', '-'}, {U'│', '|'}, {U'║', '|'}, {U'═', '='}, {U'┌', '+'}, {U'╝', '+'},
        {U'╬', '+'}, {U'░', '#'}, {U'█', '#'}, {U'▀', '#'}, {U'←', '<'}, {U'→', '>'},
        {U'↑', '^'}, {U'▼', 'v'}, {U'■', '#'}, {U'A', 'A'}, {U'ä', '?'}, {U'≡', '='},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsciiFallback(c.glyph), c.ascii) << std::hex << static_cast<unsigned>(c.glyph);
}

} // namespace

#include "tests/support/screen_text.h"

#include "common/cp437.h"

namespace test_support {

std::string ScreenText(const platform::MemoryScreen& screen, const platform::Rect& area) {
    std::string text;
    for (int y = area.a.y; y < area.b.y; ++y) {
        if (y > area.a.y) text += '\n';
        for (int x = area.a.x; x < area.b.x; ++x)
            common::AppendUtf8(text, common::Cp437Glyph(screen.CharAt(x, y)));
    }
    return text;
}

std::string ScreenText(const platform::MemoryScreen& screen, int x, int y, int width) {
    return ScreenText(screen, platform::Rect(x, y, x + width, y + 1));
}

} // namespace test_support

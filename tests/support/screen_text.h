// The memory screen as a person reads it: each cell's code-page-437 glyph as UTF-8, so that
// an expectation reads like the screen ("╔═[■]═╗" rather than byte escapes).
#pragma once

#include "platform/core/geometry.h"
#include "platform/screen/memory_screen.h"

#include <string>

namespace test_support {

// The cells of the area, row by row; rows are joined by '\n'.
std::string ScreenText(const platform::MemoryScreen& screen, const platform::Rect& area);
// The width cells of row y from column x.
std::string ScreenText(const platform::MemoryScreen& screen, int x, int y, int width);

} // namespace test_support

// ASCII stand-ins for the glyphs a terminal's locale cannot show.
#pragma once

namespace platform {

// Frames become + - |, blocks and shades #, arrows < > ^ v; anything else outside
// ASCII becomes ?.
char AsciiFallback(char32_t glyph);

} // namespace platform

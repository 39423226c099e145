// Where a view draws: its origin on the screen and the visible part of it, all writes clipped.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/screen_buffer.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Columns a text takes on the screen when its '~' characters only switch the highlight.
int TildeTextWidth(std::string_view text);

class DrawContext {
public:
    // origin: screen position of the view's (0, 0); clip: the visible screen area.
    DrawContext(ScreenBuffer& buffer, Point origin, const Rect& clip);

    // The context of a part of this view given in its coordinates (a child's bounds).
    DrawContext Sub(const Rect& bounds) const;

    Point Origin() const { return origin_; }
    // The visible area in the view's own coordinates.
    Rect Visible() const { return clip_.Moved(-origin_.x, -origin_.y); }
    bool IsEmpty() const { return clip_.IsEmpty(); }

    void WriteChar(int x, int y, std::uint8_t ch, Attribute attr, int count = 1);
    void WriteText(int x, int y, std::string_view text, Attribute attr);
    // Text with ~highlighted~ parts: the tildes are not shown, the parts between them appear
    // in the highlight attribute. Returns the columns written.
    int WriteTildeText(int x, int y, std::string_view text, Attribute normal, Attribute highlight);
    void Fill(const Rect& area, std::uint8_t ch, Attribute attr);
    // Changes only the attribute of the cells in an area.
    void SetAttribute(const Rect& area, Attribute attr);

private:
    ScreenBuffer* buffer_;
    Point origin_;
    Rect clip_; // screen coordinates, within the buffer
};

} // namespace platform

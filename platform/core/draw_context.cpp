#include "platform/core/draw_context.h"

#include <algorithm>

namespace platform {

int TildeTextWidth(std::string_view text) {
    return static_cast<int>(text.size() - std::count(text.begin(), text.end(), '~'));
}

DrawContext::DrawContext(ScreenBuffer& buffer, Point origin, const Rect& clip)
    : buffer_(&buffer), origin_(origin),
      clip_(clip.Intersected(Rect(0, 0, buffer.Width(), buffer.Height()))) {}

DrawContext DrawContext::Sub(const Rect& bounds) const {
    Rect area = bounds.Moved(origin_.x, origin_.y);
    return DrawContext(*buffer_, area.a, clip_.Intersected(area));
}

void DrawContext::WriteChar(int x, int y, std::uint8_t ch, Attribute attr, int count) {
    Point p = origin_ + Point{x, y};
    if (p.y < clip_.a.y || p.y >= clip_.b.y) return;
    int from = std::max(p.x, clip_.a.x);
    int to = std::min(p.x + count, clip_.b.x);
    for (int sx = from; sx < to; ++sx)
        buffer_->At(sx, p.y) = {ch, attr};
}

void DrawContext::WriteText(int x, int y, std::string_view text, Attribute attr) {
    for (std::size_t i = 0; i < text.size(); ++i)
        WriteChar(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attr);
}

int DrawContext::WriteTildeText(int x, int y, std::string_view text, Attribute normal,
                                Attribute highlight) {
    bool high = false;
    int column = 0;
    for (char c : text) {
        if (c == '~') {
            high = !high;
            continue;
        }
        WriteChar(x + column++, y, static_cast<std::uint8_t>(c), high ? highlight : normal);
    }
    return column;
}

void DrawContext::Fill(const Rect& area, std::uint8_t ch, Attribute attr) {
    for (int y = area.a.y; y < area.b.y; ++y)
        WriteChar(area.a.x, y, ch, attr, area.Width());
}

void DrawContext::SetAttribute(const Rect& area, Attribute attr) {
    Rect screen = area.Moved(origin_.x, origin_.y).Intersected(clip_);
    for (int y = screen.a.y; y < screen.b.y; ++y)
        for (int x = screen.a.x; x < screen.b.x; ++x)
            buffer_->At(x, y).attr = attr;
}

} // namespace platform

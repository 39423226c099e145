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
    if (from < to) FillCells(buffer_->Row(p.y) + from, to - from, Cell{ch, attr});
}

void DrawContext::WriteText(int x, int y, std::string_view text, Attribute attr) {
    Point p = origin_ + Point{x, y};
    if (p.y < clip_.a.y || p.y >= clip_.b.y) return;
    int from = std::max(p.x, clip_.a.x);
    int to = std::min(p.x + static_cast<int>(text.size()), clip_.b.x);
    if (from >= to) return;
    Cell* row = buffer_->Row(p.y);
    std::transform(text.begin() + (from - p.x), text.begin() + (to - p.x), row + from,
                   [attr](char c) {
                       return Cell{static_cast<std::uint8_t>(c), attr};
                   });
}

int DrawContext::WriteTildeText(int x, int y, std::string_view text, Attribute normal,
                                Attribute highlight) {
    bool high = false;
    int column = 0;
    for (;;) {
        std::size_t tilde = std::min(text.find('~'), text.size());
        WriteText(x + column, y, text.substr(0, tilde), high ? highlight : normal);
        column += static_cast<int>(tilde);
        if (tilde == text.size()) return column;
        text.remove_prefix(tilde + 1);
        high = !high;
    }
}

void DrawContext::Fill(const Rect& area, std::uint8_t ch, Attribute attr) {
    Rect screen = area.Moved(origin_.x, origin_.y).Intersected(clip_);
    if (screen.IsEmpty()) return;
    Cell* first = buffer_->Row(screen.a.y) + screen.a.x;
    FillCells(first, screen.Width(), Cell{ch, attr});
    for (int y = screen.a.y + 1; y < screen.b.y; ++y)
        CopyCells(first, screen.Width(), buffer_->Row(y) + screen.a.x);
}

void DrawContext::SetAttribute(const Rect& area, Attribute attr) {
    Rect screen = area.Moved(origin_.x, origin_.y).Intersected(clip_);
    if (screen.IsEmpty()) return;
    for (int y = screen.a.y; y < screen.b.y; ++y)
        std::for_each(buffer_->Row(y) + screen.a.x, buffer_->Row(y) + screen.b.x,
                      [attr](Cell& cell) { cell.attr = attr; });
}

} // namespace platform

#include "platform/screen/memory_screen.h"

#include <algorithm>

namespace platform {

MemoryScreen::MemoryScreen(Point size, int colorCount) : colorCount_(colorCount) {
    SetSize(size);
}

void MemoryScreen::RequestSize(Point size) {
    requests_.push_back(size);
    if (!refuse_) SetSize(size);
}

void MemoryScreen::SetSize(Point size) {
    size_ = size;
    cells_.Resize(size.x, size.y);
}

void MemoryScreen::WriteRow(int y, const Cell* cells, int count) {
    if (y < 0 || y >= size_.y) return;
    CopyCells(cells, std::clamp(count, 0, size_.x), cells_.Row(y));
}

void MemoryScreen::SetCursor(Point where, CursorShape shape) {
    cursor_ = where;
    shape_ = shape;
}

std::string MemoryScreen::RowText(int y) const {
    return TextAt(0, y, size_.x);
}

std::string MemoryScreen::TextAt(int x, int y, int width) const {
    std::string text;
    for (int i = x; i < x + width && i < size_.x; ++i)
        text += static_cast<char>(CharAt(i, y));
    return text;
}

Attribute MemoryScreen::AttrAt(int x, int y) const {
    return cells_.Contains({x, y}) ? cells_.At(x, y).attr : 0;
}

std::uint8_t MemoryScreen::CharAt(int x, int y) const {
    return cells_.Contains({x, y}) ? cells_.At(x, y).ch : 0;
}

} // namespace platform

// The screen as a grid of cells: a code-page-437 byte and an attribute each.
#pragma once

#include "platform/core/geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {

// Attribute: low four bits foreground, high four bits background (16 colours each).
using Attribute = std::uint8_t;

struct Cell {
    std::uint8_t ch = ' ';
    Attribute attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Copies count cells between places that do not overlap.
inline void CopyCells(const Cell* from, int count, Cell* to) {
    std::memcpy(to, from, sizeof(Cell) * static_cast<std::size_t>(count));
}

// Fills length cells (at least one): the cells written so far are copied onto the rest,
// doubling each time, a copy per power of two instead of a step per cell.
inline void FillCells(Cell* cells, int length, Cell cell) {
    cells[0] = cell;
    for (int done = 1; done < length; done *= 2)
        CopyCells(cells, std::min(done, length - done), cells + done);
}

class ScreenBuffer {
public:
    ScreenBuffer() = default;
    ScreenBuffer(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        std::size_t count = static_cast<std::size_t>(width) * height;
        cells_.resize(count); // only cells added are made
        if (count > 0) FillCells(cells_.data(), static_cast<int>(count), Cell{});
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Cell& At(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    const Cell& At(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    Cell* Row(int y) { return &cells_[static_cast<std::size_t>(y) * width_]; }
    const Cell* Row(int y) const { return &cells_[static_cast<std::size_t>(y) * width_]; }
    bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

} // namespace platform

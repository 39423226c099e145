// Points and rectangles in character cells.
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

// (a.x, a.y)-(b.x, b.y): b's column and row lie just outside the area.
struct Rect {
    Point a;
    Point b;

    Rect() = default;
    Rect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    Rect(Point topLeft, Point bottomRight) : a(topLeft), b(bottomRight) {}
    friend bool operator==(const Rect&, const Rect&) = default;

    int Width() const { return b.x - a.x; }
    int Height() const { return b.y - a.y; }
    bool IsEmpty() const { return a.x >= b.x || a.y >= b.y; }
    bool Contains(Point p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
    Rect Moved(int dx, int dy) const { return {a.x + dx, a.y + dy, b.x + dx, b.y + dy}; }
    Rect Grown(int dx, int dy) const { return {a.x - dx, a.y - dy, b.x + dx, b.y + dy}; }
    Rect Intersected(const Rect& r) const {
        return {std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                std::min(b.y, r.b.y)};
    }
    Rect United(const Rect& r) const {
        return {std::min(a.x, r.a.x), std::min(a.y, r.a.y), std::max(b.x, r.b.x),
                std::max(b.y, r.b.y)};
    }
};

} // namespace platform

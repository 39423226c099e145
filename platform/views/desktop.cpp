#include "platform/views/desktop.h"

#include "platform/core/commands.h"

#include <algorithm>
#include <cmath>

namespace platform {

Background::Background(const Rect& bounds, std::uint8_t pattern) : View(bounds), pattern_(pattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void Background::Draw(DrawContext& context) {
    context.Fill(Extent(), pattern_, platform::ColorOf(AppColor::Background));
}

Desktop::Desktop(const Rect& bounds, std::uint8_t pattern) : Group(bounds) {
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    background_ = Insert(std::make_unique<Background>(Extent(), pattern));
}

std::vector<View*> Desktop::Windows() const {
    std::vector<View*> list;
    auto children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->IsVisible() && ((*it)->options & ofTileable)) list.push_back(*it);
    return list;
}

namespace {

// The area's size clamped from below by the view's smallest size.
Rect AtLeastMinimum(const View& view, Rect r) {
    Point min, max;
    view.SizeLimits(min, max);
    r.b.x = std::max(r.b.x, r.a.x + min.x);
    r.b.y = std::max(r.b.y, r.a.y + min.y);
    return r;
}

} // namespace

void Desktop::KeepInside(View& view) {
    Rect r = view.Bounds();
    Point room = Size();
    Point at{std::max(0, std::min(r.a.x, room.x - r.Width())),
             std::max(0, std::min(r.a.y, room.y - r.Height()))};
    if (at != r.a) view.MoveTo(at.x, at.y);
}

void Desktop::Tile(const Rect& area) {
    auto windows = Windows();
    int n = static_cast<int>(windows.size());
    if (n == 0) return;
    int rows = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    int cols = (n + rows - 1) / rows;
    int shortColumns = cols * rows - n; // the last ones hold one window less
    int w = area.Width();
    int index = 0;
    for (int c = 0; c < cols; ++c) {
        int inColumn = c >= cols - shortColumns ? rows - 1 : rows;
        int left = area.a.x + c * w / cols;
        int right = area.a.x + (c + 1) * w / cols;
        for (int r = 0; r < inColumn; ++r) {
            int top = area.a.y + r * area.Height() / inColumn;
            int bottom = area.a.y + (r + 1) * area.Height() / inColumn;
            View* window = windows[static_cast<std::size_t>(index++)];
            window->ChangeBounds(AtLeastMinimum(*window, Rect(left, top, right, bottom)));
        }
    }
}

void Desktop::Cascade(const Rect& area) {
    auto windows = Windows();
    int n = static_cast<int>(windows.size());
    if (n == 0) return;
    Point min, max;
    windows.front()->SizeLimits(min, max);
    int maxStep = std::max(0, std::min(area.Width() - min.x, area.Height() - min.y));
    for (int i = 0; i < n; ++i) {
        int step = std::min(n - 1 - i, maxStep); // front-most (i = 0) steps furthest
        View* window = windows[static_cast<std::size_t>(i)];
        window->ChangeBounds(AtLeastMinimum(*window, Rect(area.a + Point{step, step}, area.b)));
    }
}

namespace {

bool Selectable(View* v) {
    return v->IsVisible() && (v->options & ofSelectable);
}

} // namespace

void Desktop::NextWindow() {
    View* current = Current();
    auto children = Children();
    auto backMost = std::find_if(children.begin(), children.end(),
                                 [current](View* v) { return v != current && Selectable(v); });
    if (!current || backMost == children.end()) return;
    PutBehind(current, *backMost);
    if (View* front = FirstThat(Selectable)) front->Select();
}

void Desktop::PreviousWindow() {
    auto children = Children();
    auto backMost = std::find_if(children.begin(), children.end(), Selectable);
    if (backMost != children.end() && *backMost != Current()) (*backMost)->Select();
}

void Desktop::HandleEvent(Event& event) {
    Group::HandleEvent(event);
    if (event.what != evCommand) return;
    if (event.message.command == cmNext) {
        NextWindow();
        ClearEvent(event);
    } else if (event.message.command == cmPrev) {
        PreviousWindow();
        ClearEvent(event);
    }
}

} // namespace platform

#include "platform/views/frame.h"

#include "platform/core/commands.h"
#include "platform/views/window.h"

namespace platform {

namespace {

struct LineSet {
    std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr LineSet DoubleLines = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};
constexpr LineSet SingleLines = {0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};

constexpr std::uint8_t CloseMark = 0xFE;  // ■
constexpr std::uint8_t ZoomMark = 0x18;   // ↑
constexpr std::uint8_t UnzoomMark = 0x12; // ↕

// Columns of the icons on the top line.
constexpr int CloseIconX = 2;
int ZoomIconX(int width) {
    return width - 5;
}

} // namespace

std::string ShortenTitle(const std::string& title, int room) {
    constexpr std::string_view Ellipsis = "...";
    if (room <= 0) return {};
    std::size_t width = static_cast<std::size_t>(room);
    if (title.size() <= width) return title;
    if (width <= Ellipsis.size()) return title.substr(title.size() - width);
    return std::string(Ellipsis) + title.substr(title.size() - (width - Ellipsis.size()));
}

bool FrameShowsActive(const View& window) {
    return window.GetState(sfActive) && !window.GetState(sfDragging);
}

Frame::Frame(const Rect& bounds) : View(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
}

Window* Frame::OwnerWindow() const {
    return dynamic_cast<Window*>(Owner());
}

void Frame::Draw(DrawContext& context) {
    Window* window = OwnerWindow();
    bool active = window && FrameShowsActive(*window);
    const LineSet& lines = active ? DoubleLines : SingleLines;
    Attribute frame = ColorOf(active ? WindowColor::FrameActive : WindowColor::FramePassive);
    Attribute icon = ColorOf(WindowColor::FrameIcon);
    int w = Size().x;
    int h = Size().y;

    context.Fill(Rect(1, 1, w - 1, h - 1), ' ', ColorOf(WindowColor::Text));
    context.WriteChar(0, 0, lines.topLeft, frame);
    context.WriteChar(1, 0, lines.horizontal, frame, w - 2);
    context.WriteChar(w - 1, 0, lines.topRight, frame);
    context.Fill(Rect(0, 1, 1, h - 1), lines.vertical, frame);
    context.Fill(Rect(w - 1, 1, w, h - 1), lines.vertical, frame);
    context.WriteChar(0, h - 1, lines.bottomLeft, frame);
    context.WriteChar(1, h - 1, lines.horizontal, frame, w - 2);
    context.WriteChar(w - 1, h - 1, lines.bottomRight, frame);
    if (!window) return;

    std::string title = ShortenTitle(window->Title(), w - 12);
    if (!title.empty()) {
        title = " " + title + " ";
        context.WriteText((w - static_cast<int>(title.size())) / 2, 0, title, frame);
    }
    if (!active) return;
    if (window->flags & wfClose) {
        context.WriteChar(CloseIconX, 0, '[', frame);
        context.WriteChar(CloseIconX + 1, 0, CloseMark, icon);
        context.WriteChar(CloseIconX + 2, 0, ']', frame);
    }
    if (window->flags & wfZoom) {
        bool zoomed = window->Owner() && window->Bounds() == window->Owner()->Extent();
        context.WriteChar(ZoomIconX(w), 0, '[', frame);
        context.WriteChar(ZoomIconX(w) + 1, 0, zoomed ? UnzoomMark : ZoomMark, icon);
        context.WriteChar(ZoomIconX(w) + 2, 0, ']', frame);
    }
    if (window->flags & wfGrow) {
        context.WriteChar(w - 2, h - 1, lines.horizontal, icon);
        context.WriteChar(w - 1, h - 1, lines.bottomRight, icon);
    }
}

void Frame::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what != evMouseDown) return;
    Window* window = OwnerWindow();
    if (!window) return;
    Point p = MakeLocal(event.mouse.where);
    int w = Size().x;
    int h = Size().y;
    Point min, max;
    window->SizeLimits(min, max);
    auto command = [&](std::uint16_t cmd) {
        ClearEvent(event);
        PutEvent(Event::Command(cmd, window));
    };
    if (p.y == 0) {
        if ((window->flags & wfClose) && p.x >= CloseIconX && p.x < CloseIconX + 3)
            command(cmClose);
        else if ((window->flags & wfZoom) &&
                 ((p.x >= ZoomIconX(w) && p.x < ZoomIconX(w) + 3) || event.mouse.doubleClick))
            command(cmZoom);
        else if (window->flags & wfMove) {
            window->DragView(event, dmDragMove, window->DragLimits(), min, max);
            ClearEvent(event);
        }
    } else if ((window->flags & wfGrow) && p.y == h - 1 && p.x >= w - 2) {
        window->DragView(event, dmDragGrow, window->DragLimits(), min, max);
        ClearEvent(event);
    }
}

} // namespace platform

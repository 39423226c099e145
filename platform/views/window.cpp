#include "platform/views/window.h"

#include "platform/core/command_set.h"
#include "platform/core/commands.h"

namespace platform {

Window::Window(const Rect& bounds, std::string title, WindowScheme scheme)
    : Group(bounds), title_(std::move(title)), scheme_(scheme), zoomRect_(bounds) {
    options |= ofSelectable | ofTopSelect | ofTileable;
    growMode = gfGrowAll | gfGrowRel;
    View::SetState(sfShadow, true); // NOLINT(bugprone-parent-virtual-call): the window's own
    frame_ = Insert(std::make_unique<Frame>(Extent()));
}

void Window::SetTitle(std::string title) {
    title_ = std::move(title);
    DrawView();
}

void Window::Close() {
    if (GetState(sfModal)) {
        EndModal(cmCancel);
        return;
    }
    if (Valid(cmClose) && Owner()) Owner()->DestroyLater(this);
}

void Window::Zoom() {
    if (!Owner()) return;
    Point min, max;
    SizeLimits(min, max);
    Rect full = Owner()->Extent();
    full.b = Point{std::min(full.b.x, max.x), std::min(full.b.y, max.y)};
    if (Bounds() == full) {
        ChangeBounds(zoomRect_);
    } else {
        zoomRect_ = Bounds();
        ChangeBounds(full);
    }
}

void Window::KeyboardDrag() {
    Point min, max;
    SizeLimits(min, max);
    std::uint8_t mode = ((flags & wfMove) ? dmDragMove : 0) | ((flags & wfGrow) ? dmDragGrow : 0);
    Event event = Event::Key(kbNoKey);
    DragView(event, mode, DragLimits(), min, max);
}

Rect Window::DragLimits() const {
    return Owner() ? Owner()->Extent() : Bounds();
}

void Window::HandleEvent(Event& event) {
    Group::HandleEvent(event);
    if (event.what == evCommand) {
        void* info = event.message.infoPtr;
        if (info && info != this) return;
        switch (event.message.command) {
        case cmClose:
            if (!(flags & wfClose)) return;
            ClearEvent(event);
            Close();
            break;
        case cmZoom:
            if (!(flags & wfZoom)) return;
            ClearEvent(event);
            Zoom();
            break;
        case cmResize:
            if (!(flags & (wfMove | wfGrow))) return;
            ClearEvent(event);
            KeyboardDrag();
            break;
        default:
            break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab || event.keyDown.keyCode == kbShiftTab) {
            SelectNext(event.keyDown.keyCode == kbTab);
            ClearEvent(event);
        }
    }
}

void Window::SetState(std::uint16_t flagsToSet, bool enable) {
    Group::SetState(flagsToSet, enable);
    if (!(flagsToSet & sfSelected)) return;
    View::SetState(sfActive, enable); // NOLINT(bugprone-parent-virtual-call): not its views'
    if (!enable) {
        DisableCommands({cmNext, cmPrev, cmClose, cmZoom, cmResize});
        return;
    }
    EnableCommands({cmNext, cmPrev});
    if (flags & wfClose) EnableCommand(cmClose);
    if (flags & wfZoom) EnableCommand(cmZoom);
    if (flags & (wfMove | wfGrow)) EnableCommand(cmResize);
}

void Window::SizeLimits(Point& min, Point& max) const {
    View::SizeLimits(min, max);
    min = {16, 6};
}

} // namespace platform

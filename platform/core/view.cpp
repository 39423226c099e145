#include "platform/core/view.h"

#include "platform/core/commands.h"
#include "platform/core/group.h"
#include "platform/core/program.h"

#include <algorithm>

namespace platform {

View::View(const Rect& bounds) : bounds_(bounds) {}

View::~View() = default;

Rect View::Extent() const {
    return Rect(0, 0, bounds_.Width(), bounds_.Height());
}

void View::ChangeBounds(const Rect& bounds) {
    if (bounds == bounds_) return;
    bounds_ = bounds;
    DrawView();
}

void View::SizeLimits(Point& min, Point& max) const {
    min = {0, 0};
    max = owner_ ? owner_->Size() : Point{1000, 1000};
}

void View::MoveTo(int x, int y) {
    ChangeBounds(Rect(x, y, x + Size().x, y + Size().y));
}

Rect View::CalcBounds(Point delta, Point oldOwnerSize) const {
    Rect r = bounds_;
    auto shift = [this](int& v, int d, int oldSize) {
        if ((growMode & gfGrowRel) && oldSize > 0)
            v = (v * (oldSize + d) + oldSize / 2) / oldSize;
        else
            v += d;
    };
    if (growMode & gfGrowLoX) shift(r.a.x, delta.x, oldOwnerSize.x);
    if (growMode & gfGrowHiX) shift(r.b.x, delta.x, oldOwnerSize.x);
    if (growMode & gfGrowLoY) shift(r.a.y, delta.y, oldOwnerSize.y);
    if (growMode & gfGrowHiY) shift(r.b.y, delta.y, oldOwnerSize.y);
    Point min, max;
    SizeLimits(min, max);
    r.b.x = r.a.x + std::clamp(r.Width(), min.x, std::max(min.x, max.x));
    r.b.y = r.a.y + std::clamp(r.Height(), min.y, std::max(min.y, max.y));
    return r;
}

Point View::MakeGlobal(Point local) const {
    for (const View* v = this; v; v = v->owner_)
        local = local + v->bounds_.a;
    return local;
}

Point View::MakeLocal(Point global) const {
    for (const View* v = this; v; v = v->owner_)
        global = global - v->bounds_.a;
    return global;
}

bool View::MouseInView(Point global) const {
    return Extent().Contains(MakeLocal(global));
}

void View::SetState(std::uint16_t flags, bool enable) {
    std::uint16_t old = state_;
    state_ = enable ? (state_ | flags) : (state_ & ~flags);
    std::uint16_t changed = old ^ state_;
    if (!changed) return;
    if ((changed & sfVisible) && owner_) {
        if (!enable && owner_->Current() == this)
            owner_->ResetCurrent();
        else if (enable && !owner_->Current() && (options & ofSelectable))
            owner_->SetCurrent(this);
    }
    if ((changed & sfFocused) && owner_)
        Message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
    DrawView();
}

void View::Show() {
    SetState(sfVisible, true);
}
void View::Hide() {
    SetState(sfVisible, false);
}

bool View::IsExposed() const {
    for (const View* v = this; v; v = v->owner_)
        if (!v->IsVisible()) return false;
    return true;
}

View* View::NextInFront() const {
    if (!owner_) return nullptr;
    const auto& children = owner_->children_;
    auto it = std::find_if(children.begin(), children.end(),
                           [this](const auto& child) { return child.get() == this; });
    return (it == children.end() || it + 1 == children.end()) ? nullptr : (it + 1)->get();
}

void View::MakeFirst() {
    if (owner_ && owner_->FrontMost() != this) owner_->BringToFront(this);
}

bool View::Select() {
    if (!(options & ofSelectable)) return false;
    if (options & ofTopSelect) MakeFirst();
    return owner_ ? owner_->SetCurrent(this) : true;
}

bool View::Focus() {
    if (owner_ && !owner_->GetState(sfSelected) && !owner_->Focus()) return false;
    return Select();
}

void View::SetCursor(int x, int y) {
    cursor_ = {x, y};
    DrawView();
}

void View::DrawView() {
    if (auto* program = Program::Instance()) program->RequestRedraw();
}

std::optional<WindowScheme> View::ColorScheme() const {
    return owner_ ? owner_->ColorScheme() : std::nullopt;
}

Attribute View::ColorOf(WindowColor role) const {
    return platform::ColorOf(ColorScheme().value_or(WindowScheme::Gray), role);
}

void View::HandleEvent(Event& event) {
    if (event.what != evMouseDown) return;
    if ((options & ofSelectable) && !GetState(sfSelected) && !GetState(sfDisabled)) {
        Select();
        if (!(options & ofFirstClick)) ClearEvent(event);
    }
}

void View::ClearEvent(Event& event) {
    event.what = evNothing;
    event.message.infoPtr = this;
}

bool View::MouseEvent(Event& event, std::uint16_t mask) {
    auto* program = Program::Instance();
    if (!program) return false;
    for (;;) {
        program->GetEvent(event);
        if (event.what == evNothing) continue;
        if (event.what == evMouseUp) return false;
        if (event.what & mask) return true;
        if (event.what & evMouse) continue;
        program->PutEvent(event);
        return false;
    }
}

bool View::KeyEvent(Event& event) {
    auto* program = Program::Instance();
    if (!program) return false;
    for (;;) {
        program->GetEvent(event);
        if (event.what == evNothing) continue;
        if (event.what == evKeyDown) return true;
        program->PutEvent(event);
        return false;
    }
}

void View::PutEvent(const Event& event) {
    if (auto* program = Program::Instance()) program->PutEvent(event);
}

namespace {

// The new bounds for a wanted place and size, kept within the limits.
Rect Limited(Point place, Point size, const Rect& limits, Point minSize, Point maxSize,
             bool limitAll) {
    size.x = std::clamp(size.x, minSize.x, std::max(minSize.x, maxSize.x));
    size.y = std::clamp(size.y, minSize.y, std::max(minSize.y, maxSize.y));
    if (limitAll) {
        place.x = std::max(limits.a.x, std::min(place.x, limits.b.x - size.x));
        place.y = std::max(limits.a.y, std::min(place.y, limits.b.y - size.y));
    }
    return Rect(place, place + size);
}

} // namespace

void View::DragView(Event& event, std::uint8_t mode, const Rect& limits, Point minSize,
                    Point maxSize) {
    bool limitAll = (dragMode & dmLimitAll) != 0;
    auto moveGrow = [&](Point place, Point size) {
        Rect r = Limited(place, size, limits, minSize, maxSize, limitAll);
        if (!(r == bounds_)) ChangeBounds(r);
    };
    auto ownerPoint = [this](Point global) { return owner_ ? owner_->MakeLocal(global) : global; };
    Rect saved = bounds_;
    SetState(sfDragging, true);
    if (event.what == evMouseDown) {
        if (mode & dmDragMove) {
            Point offset = bounds_.a - ownerPoint(event.mouse.where);
            while (MouseEvent(event, evMouseMove | evMouseAuto))
                moveGrow(ownerPoint(event.mouse.where) + offset, Size());
        } else if (mode & dmDragGrow) {
            Point offset = bounds_.b - ownerPoint(event.mouse.where);
            while (MouseEvent(event, evMouseMove | evMouseAuto))
                moveGrow(bounds_.a, ownerPoint(event.mouse.where) + offset - bounds_.a);
        }
    } else {
        bool done = false;
        while (!done && KeyEvent(event)) {
            Point place = bounds_.a;
            Point size = Size();
            bool grow = (event.keyDown.shiftState & kbShift) && (mode & dmDragGrow);
            bool move = !grow && (mode & dmDragMove);
            switch (event.keyDown.keyCode) {
            case kbLeft:
                grow ? --size.x : move ? --place.x : 0;
                break;
            case kbRight:
                grow ? ++size.x : move ? ++place.x : 0;
                break;
            case kbUp:
                grow ? --size.y : move ? --place.y : 0;
                break;
            case kbDown:
                grow ? ++size.y : move ? ++place.y : 0;
                break;
            case kbHome:
                if (move) place.x = limits.a.x;
                break;
            case kbEnd:
                if (move) place.x = limits.b.x - size.x;
                break;
            case kbPgUp:
                if (move) place.y = limits.a.y;
                break;
            case kbPgDn:
                if (move) place.y = limits.b.y - size.y;
                break;
            case kbEnter:
                done = true;
                break;
            case kbEsc:
                ChangeBounds(saved);
                done = true;
                break;
            default:
                break;
            }
            if (!done) moveGrow(place, size);
        }
        ClearEvent(event);
    }
    SetState(sfDragging, false);
}

bool View::Valid(std::uint16_t) {
    return true;
}

void View::EndModal(std::uint16_t command) {
    View* modal = this;
    while (modal && !modal->GetState(sfModal))
        modal = modal->owner_;
    if (!modal) modal = Program::Instance();
    if (!modal) return;
    modal->endState_ = command;
    modal->endRequested_ = true;
}

void View::GetData(DataRecord&) const {}

void View::SetData(const DataRecord&, std::size_t&) {}

void* Message(View* receiver, std::uint16_t what, std::uint16_t command, void* info) {
    if (!receiver) return nullptr;
    Event event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = info;
    receiver->HandleEvent(event);
    return event.what == evNothing ? event.message.infoPtr : nullptr;
}

} // namespace platform

#include "platform/core/group.h"

#include "platform/core/commands.h"
#include "platform/core/display.h"
#include "platform/core/program.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The children as they stood when a routing began, front-most first. The few children of
// most groups are held in place, without a block from the free store.
class FrontToBack {
public:
    explicit FrontToBack(const std::vector<std::unique_ptr<View>>& children) {
        if (children.size() > held_.size()) more_.resize(children.size());
        list_ = end_ = more_.empty() ? held_.data() : more_.data();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            *end_++ = it->get();
    }
    FrontToBack(const FrontToBack&) = delete;
    FrontToBack& operator=(const FrontToBack&) = delete;

    View** begin() const { return list_; }
    View** end() const { return end_; }

private:
    std::array<View*, 16> held_;
    std::vector<View*> more_;
    View** list_ = nullptr;
    View** end_ = nullptr;
};

} // namespace

Group::Group(const Rect& bounds) : View(bounds) {}

Group::~Group() {
    current_ = nullptr;
    while (!children_.empty())
        children_.pop_back();
}

View* Group::Insert(std::unique_ptr<View> view) {
    View* raw = view.get();
    Rect r = raw->bounds_;
    if (raw->options & ofCenterX) r = r.Moved((Size().x - r.Width()) / 2 - r.a.x, 0);
    if (raw->options & ofCenterY) r = r.Moved(0, (Size().y - r.Height()) / 2 - r.a.y);
    raw->bounds_ = r;
    raw->owner_ = this;
    children_.push_back(std::move(view));
    bool selectable = raw->IsVisible() && (raw->options & ofSelectable);
    if (selectable && (!current_ || (raw->options & ofTopSelect))) SetCurrent(raw);
    DrawView();
    return raw;
}

std::unique_ptr<View> Group::Remove(View* view) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [view](const auto& child) { return child.get() == view; });
    if (it == children_.end()) return nullptr;
    if (current_ == view) {
        if (GetState(sfFocused)) view->SetState(sfFocused, false);
        view->SetState(sfSelected, false);
        current_ = nullptr;
    }
    std::unique_ptr<View> taken = std::move(*it);
    children_.erase(it);
    ++removals_;
    taken->owner_ = nullptr;
    if (!current_) ResetCurrent();
    DrawView();
    return taken;
}

void Group::DestroyLater(View* view) {
    auto taken = Remove(view);
    if (!taken) return;
    if (auto* program = Program::Instance()) program->doomed_.push_back(std::move(taken));
}

void Group::PutBehind(View* view, View* front) {
    if (view == front) return;
    auto taken = std::find_if(children_.begin(), children_.end(),
                              [view](const auto& child) { return child.get() == view; });
    if (taken == children_.end()) return;
    std::unique_ptr<View> moving = std::move(*taken);
    children_.erase(taken);
    std::size_t index = 0;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == front) index = i;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(front ? index : 0),
                     std::move(moving));
    DrawView();
}

void Group::BringToFront(View* view) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [view](const auto& child) { return child.get() == view; });
    if (it == children_.end()) return;
    std::rotate(it, it + 1, children_.end());
    DrawView();
}

std::vector<View*> Group::Children() const {
    std::vector<View*> list;
    list.reserve(children_.size());
    for (const auto& child : children_)
        list.push_back(child.get());
    return list;
}

View* Group::FrontMost() const {
    return children_.empty() ? nullptr : children_.back().get();
}

View* Group::BackMost() const {
    return children_.empty() ? nullptr : children_.front().get();
}

bool Group::StillChild(const View* view, std::uint64_t removalsBefore) const {
    return removals_ == removalsBefore || Contains(view);
}

bool Group::Contains(const View* view) const {
    return std::any_of(children_.begin(), children_.end(),
                       [view](const auto& child) { return child.get() == view; });
}

View* Group::FirstThat(const std::function<bool(View*)>& f) const {
    FrontToBack list(children_);
    std::uint64_t removals = removals_;
    for (View* v : list)
        if (StillChild(v, removals) && f(v)) return v;
    return nullptr;
}

bool Group::SetCurrent(View* view) {
    if (current_ == view) return true;
    if (current_ && !current_->Valid(cmReleasedFocus)) return false;
    View* old = current_;
    bool focused = GetState(sfFocused);
    if (old) {
        if (focused) old->SetState(sfFocused, false);
        old->SetState(sfSelected, false);
    }
    current_ = view;
    if (view) {
        view->SetState(sfSelected, true);
        if (focused) view->SetState(sfFocused, true);
    }
    return true;
}

void Group::ResetCurrent() {
    View* next = FirstThat([](View* v) { return v->IsVisible() && (v->options & ofSelectable); });
    if (current_ && current_ != next) {
        if (GetState(sfFocused)) current_->SetState(sfFocused, false);
        current_->SetState(sfSelected, false);
        current_ = nullptr;
    }
    if (next) SetCurrent(next);
}

bool Group::SelectNext(bool forwards) {
    auto list = Children();
    if (list.empty()) return false;
    auto n = static_cast<std::ptrdiff_t>(list.size());
    auto start = std::find(list.begin(), list.end(), current_) - list.begin();
    if (start == n) start = forwards ? n - 1 : 0;
    for (std::ptrdiff_t step = 1; step < n + 1; ++step) {
        std::ptrdiff_t i = ((start + (forwards ? step : -step)) % n + n) % n;
        View* candidate = list[static_cast<std::size_t>(i)];
        if (candidate == current_) return false;
        if (candidate->IsVisible() && (candidate->options & ofSelectable) &&
            !candidate->GetState(sfDisabled))
            return candidate->Select();
    }
    return false;
}

std::uint16_t Group::ExecView(View& view) {
    auto* program = Program::Instance();
    if (!program || !Contains(&view)) return cmCancel;
    View* saved = current_;
    SetCurrent(&view);
    std::uint16_t result = program->RunModal(view);
    if (saved && Contains(saved)) SetCurrent(saved);
    return result;
}

void Group::Draw(DrawContext& context) {
    for (const auto& child : children_) {
        if (!child->IsVisible()) continue;
        DrawContext sub = context.Sub(child->bounds_);
        if (!sub.IsEmpty()) child->Draw(sub);
        if (child->GetState(sfShadow)) DrawShadow(context, *child);
    }
}

void Group::DrawShadow(DrawContext& context, const View& child) {
    Point s = Display().shadowSize;
    if (s.x == 0 && s.y == 0) return;
    Rect r = child.bounds_;
    Attribute attr = ShadowAttribute();
    context.SetAttribute(Rect(r.b.x, r.a.y + s.y, r.b.x + s.x, r.b.y + s.y), attr);
    context.SetAttribute(Rect(r.a.x + s.x, r.b.y, r.b.x, r.b.y + s.y), attr);
}

void Group::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what & (evKeyDown | evCommand))
        RouteFocused(event);
    else if (event.what & evMouse)
        RouteMouse(event);
    else if (event.what & evBroadcast)
        RouteBroadcast(event);
}

void Group::RouteFocused(Event& event) {
    FrontToBack list(children_);
    std::uint64_t removals = removals_;
    auto phase = [&](std::uint16_t option) {
        for (auto it = list.begin(); it != list.end() && event.what != evNothing; ++it) {
            View* v = *it;
            if (StillChild(v, removals) && v != current_ && (v->options & option) &&
                v->IsVisible() && !v->GetState(sfDisabled))
                v->HandleEvent(event);
        }
    };
    phase(ofPreProcess);
    if (event.what != evNothing && current_ && !current_->GetState(sfDisabled))
        current_->HandleEvent(event);
    if (event.what != evNothing) phase(ofPostProcess);
}

void Group::RouteMouse(Event& event) {
    Point where = MakeLocal(event.mouse.where);
    View* target =
        FirstThat([where](View* v) { return v->IsVisible() && v->bounds_.Contains(where); });
    if (target && !target->GetState(sfDisabled)) target->HandleEvent(event);
}

void Group::RouteBroadcast(Event& event) {
    FrontToBack list(children_);
    std::uint64_t removals = removals_;
    for (auto it = list.begin(); it != list.end() && event.what != evNothing; ++it)
        if (StillChild(*it, removals)) (*it)->HandleEvent(event);
}

void Group::SetState(std::uint16_t flags, bool enable) {
    View::SetState(flags, enable);
    if ((flags & sfFocused) && current_) current_->SetState(sfFocused, enable);
}

void Group::ChangeBounds(const Rect& bounds) {
    Point oldSize = Size();
    View::ChangeBounds(bounds);
    Point delta = Size() - oldSize;
    if (delta == Point{}) return;
    for (const auto& child : children_)
        child->ChangeBounds(child->CalcBounds(delta, oldSize));
}

bool Group::Valid(std::uint16_t command) {
    if (command == cmReleasedFocus) return !current_ || current_->Valid(command);
    FrontToBack list(children_);
    std::uint64_t removals = removals_;
    for (auto it = list.end(); it != list.begin();) // back-most first
        if (View* child = *--it; StillChild(child, removals) && !child->Valid(command))
            return false;
    return true;
}

std::size_t Group::DataCount() const {
    std::size_t count = 0;
    for (const auto& child : children_)
        count += child->DataCount();
    return count;
}

void Group::GetData(DataRecord& record) const {
    for (const auto& child : children_)
        child->GetData(record);
}

void Group::SetData(const DataRecord& record, std::size_t& at) {
    for (const auto& child : children_)
        child->SetData(record, at);
}

} // namespace platform

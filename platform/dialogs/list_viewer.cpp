#include "platform/dialogs/list_viewer.h"

#include "platform/core/commands.h"
#include "platform/core/group.h"
#include "platform/dialogs/dialog_commands.h"

#include <algorithm>

namespace platform {

ListViewer::ListViewer(const Rect& bounds, ScrollBar* scrollBar)
    : View(bounds), scrollBar_(scrollBar) {
    options |= ofSelectable | ofFirstClick;
}

void ListViewer::SetRange(int range) {
    range_ = std::max(range, 0);
    focused_ = std::clamp(focused_, 0, std::max(range_ - 1, 0));
    top_ = std::clamp(top_, 0, std::max(range_ - 1, 0));
    if (scrollBar_ != nullptr) {
        int rows = std::max(Size().y, 1);
        scrollBar_->SetParams(focused_, 0, std::max(range_ - 1, 0), std::max(rows - 1, 1), 1);
    }
    DrawView();
}

void ListViewer::FocusItem(int item) {
    if (range_ == 0) return;
    item = std::clamp(item, 0, range_ - 1);
    int rows = std::max(Size().y, 1);
    if (item < top_) top_ = item;
    if (item >= top_ + rows) top_ = item - rows + 1;
    bool changed = item != focused_;
    focused_ = item;
    SetCursor(1, focused_ - top_);
    if (scrollBar_ != nullptr && scrollBar_->Value() != focused_) scrollBar_->SetValue(focused_);
    DrawView();
    if (changed) Message(Owner(), evBroadcast, cmListItemFocused, this);
}

void ListViewer::SelectItem(int) {
    Message(Owner(), evBroadcast, cmListItemSelected, this);
}

void ListViewer::Draw(DrawContext& context) {
    Attribute normal = ColorOf(WindowColor::ListNormal);
    Attribute focusedAttr = ColorOf(WindowColor::ListFocused);
    Attribute selected = ColorOf(WindowColor::ListSelected);
    bool active = GetState(sfFocused);
    int width = Size().x;
    context.Fill(Extent(), ' ', normal);
    for (int y = 0; y < Size().y; ++y) {
        int item = top_ + y;
        if (item >= range_) break;
        Attribute attr = normal;
        if (active && item == focused_)
            attr = focusedAttr;
        else if (IsSelected(item))
            attr = selected;
        context.Fill(Rect(0, y, width, y + 1), ' ', attr);
        std::string text = GetText(item);
        std::size_t room = static_cast<std::size_t>(std::max(width - 1, 0));
        if (text.size() > room) {
            std::size_t mark = std::min(MarkLength(item), room);
            text = text.substr(0, room - mark) + text.substr(text.size() - mark);
        }
        context.WriteText(1, y, text, attr);
    }
}

void ListViewer::FocusAtMouse(const Event& event) {
    Point local = MakeLocal(event.mouse.where);
    if (local.y >= 0 && local.y < Size().y)
        FocusItem(top_ + local.y);
    else
        FocusItem(local.y < 0 ? focused_ - 1 : focused_ + 1);
}

void ListViewer::HandleEvent(Event& event) {
    View::HandleEvent(event);
    int rows = std::max(Size().y, 1);
    switch (event.what) {
    case evMouseDown: {
        bool chosen = event.mouse.doubleClick;
        FocusAtMouse(event);
        while (MouseEvent(event, evMouseMove | evMouseAuto))
            FocusAtMouse(event);
        if (chosen && range_ > 0) SelectItem(focused_);
        ClearEvent(event);
        break;
    }
    case evMouseWheel:
        if (MouseInView(event.mouse.where)) {
            FocusItem(focused_ + event.mouse.wheel * 3);
            ClearEvent(event);
        }
        break;
    case evKeyDown: {
        if (!GetState(sfFocused)) break;
        switch (event.keyDown.keyCode) {
        case kbUp:
            FocusItem(focused_ - 1);
            break;
        case kbDown:
            FocusItem(focused_ + 1);
            break;
        case kbPgUp:
            FocusItem(focused_ - rows);
            break;
        case kbPgDn:
            FocusItem(focused_ + rows);
            break;
        case kbHome:
        case kbCtrlPgUp:
            FocusItem(0);
            break;
        case kbEnd:
        case kbCtrlPgDn:
            FocusItem(range_ - 1);
            break;
        case kbEnter:
        case kbSpace:
            if (range_ == 0) return;
            SelectItem(focused_);
            break;
        default:
            return;
        }
        ClearEvent(event);
        break;
    }
    case evBroadcast:
        if (event.message.command == cmScrollBarChanged && scrollBar_ != nullptr &&
            event.message.infoPtr == scrollBar_) {
            FocusItem(scrollBar_->Value());
        }
        break;
    }
}

ListBox::ListBox(const Rect& bounds, ScrollBar* scrollBar) : ListViewer(bounds, scrollBar) {}

void ListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    SetRange(static_cast<int>(items_.size()));
    FocusItem(0);
}

std::string ListBox::GetText(int item) const {
    return item >= 0 && item < static_cast<int>(items_.size()) ? items_[item] : std::string();
}

} // namespace platform

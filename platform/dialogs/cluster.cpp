#include "platform/dialogs/cluster.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int BoxWidth = 5; // " [X] "
constexpr int MarkColumn = 2;

} // namespace

Cluster::Cluster(const Rect& bounds, std::vector<std::string> items)
    : View(bounds), items_(std::move(items)) {
    options |= ofSelectable | ofFirstClick;
    View::SetState(sfCursorVis, true);
    SetCursor(MarkColumn, 0);
}

void Cluster::SetValue(std::uint16_t value) {
    value_ = value;
    DrawView();
}

// Items run down the rows, then on in the next column; a column is as wide as its widest
// item plus the box and a blank.
Point Cluster::ItemOrigin(int item) const {
    int rows = std::max(Size().y, 1);
    int x = 0;
    for (int column = 0; column < item / rows; ++column) {
        int widest = 0;
        for (int i = column * rows; i < (column + 1) * rows && i < static_cast<int>(items_.size());
             ++i)
            widest = std::max(widest, TildeTextWidth(items_[i]));
        x += widest + BoxWidth + 1;
    }
    return {x, item % rows};
}

int Cluster::ItemAt(Point local) const {
    for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
        Point origin = ItemOrigin(i);
        if (origin.y == local.y && local.x >= origin.x) return i;
    }
    return -1;
}

void Cluster::Draw(DrawContext& context) {
    Attribute normal =
        ColorOf(GetState(sfDisabled) ? WindowColor::ClusterDisabled : WindowColor::ClusterNormal);
    Attribute selected = ColorOf(WindowColor::ClusterSelected);
    Attribute hot = ColorOf(WindowColor::ClusterShortcut);
    context.Fill(Extent(), ' ', normal);
    bool focused = GetState(sfFocused);
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        Point at = ItemOrigin(i);
        Attribute attr = focused && i == focused_ ? selected : normal;
        std::string box = Box();
        if (Mark(i)) box[MarkColumn] = Marker();
        context.WriteText(at.x, at.y, box, attr);
        context.WriteTildeText(at.x + BoxWidth, at.y, items_[i], attr, hot);
    }
}

void Cluster::MoveFocus(int item) {
    if (items_.empty()) return;
    int count = static_cast<int>(items_.size());
    focused_ = (item % count + count) % count;
    Point at = ItemOrigin(focused_);
    SetCursor(at.x + MarkColumn, at.y);
    MovedTo(focused_);
    DrawView();
}

void Cluster::MovedTo(int) {}

void Cluster::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        int item = ItemAt(MakeLocal(event.mouse.where));
        if (item >= 0) {
            MoveFocus(item);
            Press(item);
            DrawView();
        }
        ClearEvent(event);
    } else if (event.what == evKeyDown && GetState(sfFocused)) {
        int rows = std::max(Size().y, 1);
        switch (event.keyDown.keyCode) {
        case kbUp:
            MoveFocus(focused_ - 1);
            break;
        case kbDown:
            MoveFocus(focused_ + 1);
            break;
        case kbLeft:
            MoveFocus(focused_ - rows);
            break;
        case kbRight:
            MoveFocus(focused_ + rows);
            break;
        case kbSpace:
            Press(focused_);
            DrawView();
            break;
        default:
            return;
        }
        ClearEvent(event);
    }
}

bool Cluster::TakeShortcut(char letter) {
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        if (letter == 0 || HotKey(items_[i]) != letter) continue;
        Focus();
        MoveFocus(i);
        Press(i);
        DrawView();
        return true;
    }
    return false;
}

void Cluster::GetData(DataRecord& record) const {
    record.emplace_back(value_);
}

void Cluster::SetData(const DataRecord& record, std::size_t& at) {
    SetValue(std::get<std::uint16_t>(record.at(at++)));
}

bool CheckBoxes::Mark(int item) const {
    return item < 16 && (value_ >> item & 1) != 0;
}

void CheckBoxes::Press(int item) {
    if (item < 16) value_ ^= static_cast<std::uint16_t>(1u << item);
}

bool RadioButtons::Mark(int item) const {
    return value_ == item;
}

void RadioButtons::Press(int item) {
    value_ = static_cast<std::uint16_t>(item);
}

void RadioButtons::MovedTo(int item) {
    Press(item);
}

} // namespace platform

#include "ide/debug/debug_windows.h"

#include "platform/core/commands.h"
#include "platform/core/keys.h"
#include "platform/views/scroll_bar.h"

#include <algorithm>

namespace ide {

using namespace platform;

DebugRowsView::DebugRowsView(const Rect& bounds, ScrollBar* scrollBar, RowSource source)
    : ListViewer(bounds, scrollBar), source_(std::move(source)) {
    growMode = gfGrowHiX | gfGrowHiY;
    Refresh();
}

void DebugRowsView::Refresh() {
    rows_ = source_();
    if (static_cast<int>(rows_.size()) != Range()) SetRange(static_cast<int>(rows_.size()));
    DrawView();
}

std::string DebugRowsView::GetText(int item) const {
    return item >= 0 && item < static_cast<int>(rows_.size())
               ? rows_[static_cast<std::size_t>(item)].Text
               : std::string();
}

void DebugRowsView::Act(int row, RowAction action) {
    if (onAction_ && row >= 0 && row < Range()) onAction_(row, action);
}

void DebugRowsView::SelectItem(int item) {
    Act(item, RowAction::Choose);
}

void DebugRowsView::Draw(DrawContext& context) {
    ListViewer::Draw(context);
    int width = Size().x;
    for (int y = 0; y < Size().y; ++y) {
        int item = TopItem() + y;
        if (item >= static_cast<int>(rows_.size())) break;
        for (auto [from, to] : rows_[static_cast<std::size_t>(item)].Changed) {
            int left = 1 + from, right = std::min(1 + to, width);
            if (left < right)
                context.SetAttribute(Rect(left, y, right, y + 1), ChangedValueAttribute);
        }
    }
}

void DebugRowsView::HandleEvent(Event& event) {
    if (event.what == evKeyDown && GetState(sfFocused)) {
        switch (event.keyDown.keyCode) {
        case kbSpace:
            Act(Focused(), RowAction::Toggle);
            ClearEvent(event);
            return;
        case kbIns:
            if (onAction_) onAction_(Focused(), RowAction::Insert); // also in an empty list
            ClearEvent(event);
            return;
        case kbDel:
            Act(Focused(), RowAction::Delete);
            ClearEvent(event);
            return;
        default:
            break;
        }
    }
    bool click = event.what == evMouseDown && !event.mouse.doubleClick;
    ListViewer::HandleEvent(event);
    if (click) Act(Focused(), RowAction::Toggle);
}

DebugWindow::DebugWindow(const Rect& bounds, std::string title, DebugRowsView::RowSource source)
    : Window(bounds, std::move(title), WindowScheme::Cyan) {
    options &= static_cast<std::uint16_t>(~ofTileable);
    Point size = Size();
    auto* scrollBar = Insert(std::make_unique<ScrollBar>(Rect(size.x - 1, 1, size.x, size.y - 1)));
    rows_ = Insert(std::make_unique<DebugRowsView>(Interior(), scrollBar, std::move(source)));
    rows_->Select();
}

DebugWindow::~DebugWindow() {
    if (onDestroyed_) onDestroyed_();
}

void DebugWindow::SizeLimits(Point& min, Point& max) const {
    Window::SizeLimits(min, max);
    min.x = std::max(min.x, 20);
}

} // namespace ide

// A scrolling list of items, one a row, with a focused item and an optional vertical scroll
// bar; ListBox holds its items as strings.
#pragma once

#include "platform/core/view.h"
#include "platform/views/scroll_bar.h"

#include <string>
#include <vector>

namespace platform {

class ListViewer : public View {
public:
    // The scroll bar (may be null) lies beside the list in the same owner.
    ListViewer(const Rect& bounds, ScrollBar* scrollBar);

    int Range() const { return range_; }
    // The number of items; the focus stays within them.
    void SetRange(int range);
    int Focused() const { return focused_; }
    int TopItem() const { return top_; }
    // Moves the focus (kept within the items), scrolls it into view and broadcasts
    // cmListItemFocused to the owner when it changed.
    void FocusItem(int item);
    // The text shown for an item.
    virtual std::string GetText(int item) const = 0;
    // How many characters at the end of an item's text are a mark that stays when a text
    // too long for the list is cut.
    virtual std::size_t MarkLength(int /*item*/) const { return 0; }
    // Whether an item is drawn as selected; the focused one by default.
    virtual bool IsSelected(int item) const { return item == focused_; }
    // Chooses an item: broadcasts cmListItemSelected to the owner.
    virtual void SelectItem(int item);

    void Draw(DrawContext& context) override;
    // Up, Down, PgUp, PgDn, Home, End, Ctrl-PgUp, Ctrl-PgDn move the focus while focused;
    // Enter and Space choose it; a click focuses the item under the mouse, a double click
    // chooses it; the wheel scrolls; the scroll bar's changes move the focus.
    void HandleEvent(Event& event) override;

private:
    void FocusAtMouse(const Event& event);

    ScrollBar* scrollBar_;
    int range_ = 0;
    int focused_ = 0;
    int top_ = 0;
};

class ListBox : public ListViewer {
public:
    ListBox(const Rect& bounds, ScrollBar* scrollBar);

    const std::vector<std::string>& Items() const { return items_; }
    // Replaces the items; the first one gets the focus.
    void SetItems(std::vector<std::string> items);
    std::string GetText(int item) const override;

private:
    std::vector<std::string> items_;
};

} // namespace platform

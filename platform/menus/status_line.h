// The bottom line: the keys of the focused view's help context, shown and heard.
#pragma once

#include "platform/core/view.h"
#include "platform/menus/status_items.h"

#include <memory>

namespace platform {

// Where a shown item lies on a line: its cells from x on, its text one cell in.
struct StatusSpan {
    const StatusItem* item;
    int x;
    int width;
};
// The shown items laid out over width columns: each text with a blank on either side; on a
// narrow line the gaps between them shrink to one blank, and items that still do not fit
// are left out whole from the end.
std::vector<StatusSpan> LayOutStatusItems(const std::vector<StatusItem>& items, int width);

class StatusLine : public View {
public:
    // bounds: the line in the owner (the program) where the keys go.
    StatusLine(const Rect& bounds, StatusDefinition definition);
    // A definition made once and shared by every line that shows it.
    StatusLine(const Rect& bounds, std::shared_ptr<const StatusDefinition> definition);

    // The items for the help context of the focused view (none when no range covers it).
    const std::vector<StatusItem>* CurrentItems() const;

    void Draw(DrawContext& context) override;
    // Post-process: an item's key issues its command when enabled; a click released on a
    // shown item does the same.
    void HandleEvent(Event& event) override;

private:
    // The shown item under a screen point, nullptr for none.
    const StatusItem* ItemAt(Point where) const;
    std::vector<StatusSpan> Spans() const;
    void TrackClick(Event& event);
    // Whether an item's command is enabled or disabled otherwise than when last drawn.
    bool CommandStatesChanged() const;

    std::shared_ptr<const StatusDefinition> definition_;
    const StatusItem* pressed_ = nullptr;
    // The items last drawn and whether the command of each was enabled then.
    const std::vector<StatusItem>* drawnItems_ = nullptr;
    std::vector<bool> drawnEnabled_;
};

} // namespace platform

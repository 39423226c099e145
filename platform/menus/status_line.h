// The bottom line: the keys of the focused view's help context, shown and heard.
#pragma once

#include "platform/core/view.h"
#include "platform/menus/status_items.h"

namespace platform {

class StatusLine : public View {
public:
    // bounds: the line in the owner (the program) where the keys go.
    StatusLine(const Rect& bounds, StatusDefinition definition);

    // The items for the help context of the focused view (none when no range covers it).
    const std::vector<StatusItem>* CurrentItems() const;

    void Draw(DrawContext& context) override;
    // Post-process: an item's key issues its command when enabled; a click released on a
    // shown item does the same.
    void HandleEvent(Event& event) override;

private:
    // The shown item under a screen point, nullptr for none.
    const StatusItem* ItemAt(Point where) const;
    void TrackClick(Event& event);

    StatusDefinition definition_;
    const StatusItem* pressed_ = nullptr;
};

} // namespace platform

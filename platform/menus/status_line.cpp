#include "status_line.h"

#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/group.h"

namespace platform {

namespace {

// The help context of the deepest focused view that names one.
std::uint16_t FocusedHelpContext(const View& root) {
    std::uint16_t context = root.helpContext;
    for (const View* view = root.Current(); view != nullptr; view = view->Current())
        if (view->helpContext != 0) context = view->helpContext;
    return context;
}

} // namespace

std::vector<StatusSpan> LayOutStatusItems(const std::vector<StatusItem>& items, int width) {
    std::vector<StatusSpan> spans;
    int narrowest = 0; // the shown items, each with one blank before it, and a last blank
    for (const auto& item : items) {
        if (item.text.empty()) continue;
        int text = TildeTextWidth(item.text);
        if (narrowest + text + 2 > width) break;
        narrowest += text + 1;
        spans.push_back({&item, 0, text + 2});
    }
    // Every item starts wide (a blank on each side); from the left, items lose the blank
    // after them until the line holds them all.
    int excess = narrowest + static_cast<int>(spans.size()) - width;
    int x = 0;
    for (auto& span : spans) {
        if (excess-- > 0) --span.width;
        span.x = x;
        x += span.width;
    }
    return spans;
}

std::vector<StatusSpan> StatusLine::Spans() const {
    const auto* items = CurrentItems();
    return items != nullptr ? LayOutStatusItems(*items, Size().x) : std::vector<StatusSpan>{};
}

StatusLine::StatusLine(const Rect& bounds, StatusDefinition definition)
    : StatusLine(bounds, std::make_shared<const StatusDefinition>(std::move(definition))) {}

StatusLine::StatusLine(const Rect& bounds, std::shared_ptr<const StatusDefinition> definition)
    : View(bounds), definition_(std::move(definition)) {
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    options |= ofPostProcess;
}

const std::vector<StatusItem>* StatusLine::CurrentItems() const {
    std::uint16_t context = Owner() != nullptr ? FocusedHelpContext(*Owner()) : helpContext;
    for (const auto& def : *definition_)
        if (def.Covers(context)) return &def.items;
    return nullptr;
}

const StatusItem* StatusLine::ItemAt(Point where) const {
    if (!MouseInView(where)) return nullptr;
    int x = MakeLocal(where).x;
    for (const auto& span : Spans())
        if (x >= span.x && x < span.x + span.width) return span.item;
    return nullptr;
}

bool StatusLine::CommandStatesChanged() const {
    const auto* items = CurrentItems();
    if (items != drawnItems_) return true;
    if (items == nullptr) return false;
    for (std::size_t i = 0; i < items->size(); ++i)
        if (CommandEnabled((*items)[i].command) != drawnEnabled_[i]) return true;
    return false;
}

void StatusLine::Draw(DrawContext& context) {
    drawnItems_ = CurrentItems();
    drawnEnabled_.clear();
    if (drawnItems_ != nullptr)
        for (const auto& item : *drawnItems_)
            drawnEnabled_.push_back(CommandEnabled(item.command));
    context.Fill(Extent(), ' ', platform::ColorOf(AppColor::StatusNormal));
    for (const auto& span : Spans()) {
        const StatusItem& item = *span.item;
        bool enabled = CommandEnabled(item.command);
        bool pressed = &item == pressed_;
        Attribute normal, shortcut;
        if (!enabled) {
            normal = shortcut = platform::ColorOf(pressed ? AppColor::StatusSelectedDisabled
                                                          : AppColor::StatusDisabled);
        } else if (pressed) {
            normal = platform::ColorOf(AppColor::StatusSelected);
            shortcut = platform::ColorOf(AppColor::StatusSelectedShortcut);
        } else {
            normal = platform::ColorOf(AppColor::StatusNormal);
            shortcut = platform::ColorOf(AppColor::StatusShortcut);
        }
        context.WriteChar(span.x, 0, ' ', normal, span.width);
        context.WriteTildeText(span.x + 1, 0, item.text, normal, shortcut);
    }
}

void StatusLine::TrackClick(Event& event) {
    pressed_ = ItemAt(event.mouse.where);
    DrawView();
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        if (const StatusItem* now = ItemAt(event.mouse.where); now != pressed_) {
            pressed_ = now;
            DrawView();
        }
    }
    const StatusItem* released = event.what == evMouseUp ? ItemAt(event.mouse.where) : nullptr;
    pressed_ = nullptr;
    DrawView();
    if (released != nullptr && CommandEnabled(released->command))
        PutEvent(Event::Command(released->command));
}

void StatusLine::HandleEvent(Event& event) {
    View::HandleEvent(event);
    switch (event.what) {
    case evMouseDown:
        TrackClick(event);
        ClearEvent(event);
        break;
    case evKeyDown:
        if (const auto* items = CurrentItems()) {
            for (const auto& item : *items)
                if (item.keyCode == event.keyDown.keyCode && CommandEnabled(item.command)) {
                    ClearEvent(event);
                    PutEvent(Event::Command(item.command));
                    break;
                }
        }
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged && CommandStatesChanged()) DrawView();
        break;
    default:
        break;
    }
}

} // namespace platform

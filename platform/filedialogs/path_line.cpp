#include "platform/filedialogs/path_line.h"

#include <string_view>

namespace platform {

PathLine::PathLine(const Rect& bounds, std::string text) : View(bounds), text_(std::move(text)) {}

void PathLine::SetText(std::string text) {
    text_ = std::move(text);
    DrawView();
}

void PathLine::Draw(DrawContext& context) {
    Attribute attr = ColorOf(WindowColor::InfoPane);
    context.Fill(Extent(), ' ', attr);
    int width = Size().x - 2; // a blank on either side
    if (width <= 0) return;
    std::string_view shown = text_;
    if (shown.size() > static_cast<std::size_t>(width)) {
        shown.remove_prefix(shown.size() - width + 3);
        context.WriteText(1, 0, "...", attr);
        context.WriteText(4, 0, shown, attr);
    } else {
        context.WriteText(1, 0, shown, attr);
    }
}

} // namespace platform

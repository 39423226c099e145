#include "indicator.h"

#include "platform/core/group.h"
#include "platform/views/frame.h"

#include <string>

namespace platform {

namespace {

constexpr std::uint8_t ModifiedMark = 0x0F;
constexpr int ColonColumn = 8;

} // namespace

Indicator::Indicator(const Rect& bounds) : View(bounds) {
    growMode = gfGrowLoY | gfGrowHiY;
}

void Indicator::SetValue(int line, int column, bool modified) {
    if (line == line_ && column == column_ && modified == modified_) return;
    line_ = line;
    column_ = column;
    modified_ = modified;
    DrawView();
}

void Indicator::Draw(DrawContext& context) {
    bool active = Owner() && FrameShowsActive(*Owner());
    Attribute attr = ColorOf(active ? WindowColor::FrameActive : WindowColor::FramePassive);
    std::uint8_t line = active ? 0xCD : 0xC4;
    context.WriteChar(0, 0, line, attr, Size().x);
    if (modified_) context.WriteChar(0, 0, ModifiedMark, attr);
    std::string lineText = std::to_string(line_ + 1);
    std::string text = " " + lineText + ":" + std::to_string(column_ + 1) + " ";
    int x = std::max(1, ColonColumn - static_cast<int>(lineText.size()) - 1);
    context.WriteText(x, 0, text, attr);
}

} // namespace platform

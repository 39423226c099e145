#include "platform/dialogs/static_text.h"

namespace platform {

StaticText::StaticText(const Rect& bounds, std::string text)
    : View(bounds), text_(std::move(text)) {}

void StaticText::SetText(std::string text) {
    text_ = std::move(text);
    DrawView();
}

std::vector<TextRow> LayOutText(const std::string& text, int width) {
    std::vector<TextRow> rows;
    if (width <= 0) return rows;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view paragraph(text.data() + at, end - at);
        bool centred = !paragraph.empty() && paragraph.front() == CenterMark;
        if (centred) paragraph.remove_prefix(1);
        do {
            std::size_t take = paragraph.size();
            std::size_t skip = 0;
            if (take > static_cast<std::size_t>(width)) {
                std::size_t blank = paragraph.rfind(' ', width);
                if (blank != std::string_view::npos && blank > 0) {
                    take = blank;
                    skip = 1;
                    while (take > 0 && paragraph[take - 1] == ' ')
                        --take;
                } else {
                    take = width;
                }
            }
            std::string line(paragraph.substr(0, take));
            paragraph.remove_prefix(take + skip);
            while (!paragraph.empty() && paragraph.front() == ' ' && skip != 0)
                paragraph.remove_prefix(1);
            int x = centred ? (width - static_cast<int>(line.size())) / 2 : 0;
            rows.push_back({x, std::move(line)});
        } while (!paragraph.empty());
        if (end == text.size()) break;
        at = end + 1;
        if (at == text.size()) break; // a closing '\n' opens no further row
    }
    return rows;
}

void StaticText::Draw(DrawContext& context) {
    Attribute attr = ColorOf(WindowColor::StaticText);
    context.Fill(Extent(), ' ', attr);
    std::vector<TextRow> rows = LayOutText(text_, Size().x);
    for (int y = 0; y < Size().y && y < static_cast<int>(rows.size()); ++y)
        context.WriteText(rows[y].x, y, rows[y].text, attr);
}

} // namespace platform

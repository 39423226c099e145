// Fixed text: lines broken at '\n' and at blanks; a line that starts with the centring
// character (code 3) is centred.
#pragma once

#include "platform/core/view.h"

#include <string>
#include <vector>

namespace platform {

inline constexpr char CenterMark = '\x03';

class StaticText : public View {
public:
    StaticText(const Rect& bounds, std::string text);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    void Draw(DrawContext& context) override;

private:
    std::string text_;
};

// A row of a laid-out text: where it starts and what it shows.
struct TextRow {
    int x = 0;
    std::string text;
};
// Lays a text out over width columns: paragraphs end at '\n', long ones break after the
// last blank that fits (or are cut where none does), blanks at a break are dropped.
std::vector<TextRow> LayOutText(const std::string& text, int width);

} // namespace platform

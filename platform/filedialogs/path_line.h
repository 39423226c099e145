// One line of text about a path; a text too long for it shows its end, where the names are.
#pragma once

#include "platform/core/view.h"

#include <string>

namespace platform {

class PathLine : public View {
public:
    PathLine(const Rect& bounds, std::string text = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    void Draw(DrawContext& context) override;

private:
    std::string text_;
};

} // namespace platform

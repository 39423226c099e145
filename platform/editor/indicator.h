// The line:column display in an editor window's bottom frame, with a mark for a modified text.
#pragma once

#include "platform/core/view.h"

namespace platform {

class Indicator : public View {
public:
    explicit Indicator(const Rect& bounds);

    // line and column count from 0; they are shown counted from 1.
    void SetValue(int line, int column, bool modified);

    void Draw(DrawContext& context) override;

private:
    int line_ = 0;
    int column_ = 0;
    bool modified_ = false;
};

} // namespace platform

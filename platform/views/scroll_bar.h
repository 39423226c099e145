// A vertical (one column wide) or horizontal scroll bar: value, range, page and arrow step.
#pragma once

#include "platform/core/view.h"

namespace platform {

class ScrollBar : public View {
public:
    explicit ScrollBar(const Rect& bounds);

    int Value() const { return value_; }
    int Minimum() const { return min_; }
    int Maximum() const { return max_; }
    int PageStep() const { return pageStep_; }
    int ArrowStep() const { return arrowStep_; }
    bool IsVertical() const { return Size().x == 1; }
    // Sets all parameters (value kept within min..max); a changed value broadcasts
    // cmScrollBarChanged to the owner, with this scroll bar as info.
    void SetParams(int value, int min, int max, int pageStep, int arrowStep);
    void SetValue(int value);
    void SetRange(int min, int max);
    void SetStep(int pageStep, int arrowStep);

    void Draw(DrawContext& context) override;
    // Arrows step by the arrow step, the page areas by the page step, the thumb drags.
    void HandleEvent(Event& event) override;

private:
    // Position of the thumb in the track (1 .. length-2).
    int ThumbPos() const;
    int Length() const;
    int PositionToValue(int pos) const;

    int value_ = 0;
    int min_ = 0;
    int max_ = 0;
    int pageStep_ = 1;
    int arrowStep_ = 1;
};

} // namespace platform

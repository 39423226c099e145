#include "platform/views/scroll_bar.h"

#include "platform/core/commands.h"
#include "platform/core/group.h"

#include <algorithm>

namespace platform {

namespace {

struct ScrollChars {
    std::uint8_t back, forward, track, thumb;
};
constexpr ScrollChars VerticalChars = {0x1E, 0x1F, 0xB1, 0xFE};
constexpr ScrollChars HorizontalChars = {0x11, 0x10, 0xB1, 0xFE};

} // namespace

ScrollBar::ScrollBar(const Rect& bounds) : View(bounds) {
    growMode =
        IsVertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

void ScrollBar::SetParams(int value, int min, int max, int pageStep, int arrowStep) {
    max = std::max(max, min);
    value = std::clamp(value, min, max);
    bool changed = value != value_;
    value_ = value;
    min_ = min;
    max_ = max;
    pageStep_ = pageStep;
    arrowStep_ = arrowStep;
    DrawView();
    if (changed && Owner()) Message(Owner(), evBroadcast, cmScrollBarChanged, this);
}

void ScrollBar::SetValue(int value) {
    SetParams(value, min_, max_, pageStep_, arrowStep_);
}

void ScrollBar::SetRange(int min, int max) {
    SetParams(value_, min, max, pageStep_, arrowStep_);
}

void ScrollBar::SetStep(int pageStep, int arrowStep) {
    SetParams(value_, min_, max_, pageStep, arrowStep);
}

int ScrollBar::Length() const {
    return IsVertical() ? Size().y : Size().x;
}

int ScrollBar::ThumbPos() const {
    int track = Length() - 2;
    if (track <= 1 || max_ == min_) return 1;
    long span = max_ - min_;
    return 1 + static_cast<int>(((value_ - min_) * static_cast<long>(track - 1) + span / 2) / span);
}

int ScrollBar::PositionToValue(int pos) const {
    int track = Length() - 2;
    if (track <= 1) return min_;
    long span = max_ - min_;
    long steps = track - 1;
    return min_ + static_cast<int>(((pos - 1) * span + steps / 2) / steps);
}

void ScrollBar::Draw(DrawContext& context) {
    const ScrollChars& chars = IsVertical() ? VerticalChars : HorizontalChars;
    Attribute page = ColorOf(WindowColor::ScrollBarPage);
    Attribute controls = ColorOf(WindowColor::ScrollBarControls);
    int length = Length();
    int thumb = ThumbPos();
    // The track along the whole bar, then the arrows at its ends and the thumb between.
    context.Fill(IsVertical() ? Rect(0, 0, 1, length) : Rect(0, 0, length, 1), chars.track, page);
    auto control = [&](int i, std::uint8_t ch) {
        if (IsVertical())
            context.WriteChar(0, i, ch, controls);
        else
            context.WriteChar(i, 0, ch, controls);
    };
    if (thumb > 0 && thumb < length - 1) control(thumb, chars.thumb);
    if (length > 1) control(length - 1, chars.forward);
    if (length > 0) control(0, chars.back);
}

void ScrollBar::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseWheel) {
        SetValue(value_ + event.mouse.wheel * arrowStep_ * 3);
        ClearEvent(event);
        return;
    }
    if (event.what != evMouseDown) return;
    Message(Owner(), evBroadcast, cmScrollBarClicked, this);
    auto positionOf = [this](const Event& e) {
        Point p = MakeLocal(e.mouse.where);
        return IsVertical() ? p.y : p.x;
    };
    int pos = positionOf(event);
    int length = Length();
    int thumb = ThumbPos();
    if (pos == thumb && pos > 0 && pos < length - 1) {
        while (MouseEvent(event, evMouseMove | evMouseAuto))
            SetValue(PositionToValue(std::clamp(positionOf(event), 1, length - 2)));
    } else {
        int step = pos <= 0            ? -arrowStep_
                   : pos >= length - 1 ? arrowStep_
                   : pos < thumb       ? -pageStep_
                                       : pageStep_;
        SetValue(value_ + step);
        // Held down, the button repeats.
        while (MouseEvent(event, evMouseAuto))
            SetValue(value_ + step);
    }
    ClearEvent(event);
}

} // namespace platform

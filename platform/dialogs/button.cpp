#include "platform/dialogs/button.h"

#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/group.h"

namespace platform {

namespace {

constexpr std::uint8_t ShadowRight = 0xDC; // lower half block beside the face
constexpr std::uint8_t ShadowBelow = 0xDF; // upper half block under the face
constexpr std::uint8_t ShadowSide = 0xDB;  // full block beside taller faces

} // namespace

Button::Button(const Rect& bounds, std::string title, std::uint16_t command, std::uint8_t flags)
    : View(bounds), title_(std::move(title)), command_(command), flags_(flags),
      amDefault_((flags & bfDefault) != 0) {
    options |= ofFirstClick;
    if ((flags & bfNoFocus) == 0) options |= ofSelectable;
    if ((flags & bfBroadcast) == 0 && !CommandEnabled(command)) View::SetState(sfDisabled, true);
}

void Button::Press() {
    if ((flags_ & bfBroadcast) != 0) {
        Message(Owner(), evBroadcast, command_, this);
    } else {
        PutEvent(Event::Command(command_, this));
    }
}

void Button::Draw(DrawContext& context) {
    int width = Size().x;
    int height = Size().y;
    Attribute shadow = ColorOf(WindowColor::ButtonShadow);
    context.Fill(Extent(), ' ', shadow);

    WindowColor faceRole = WindowColor::ButtonNormal;
    if (GetState(sfDisabled))
        faceRole = WindowColor::ButtonDisabled;
    else if (GetState(sfSelected) && GetState(sfActive))
        faceRole = WindowColor::ButtonSelected;
    else if (amDefault_)
        faceRole = WindowColor::ButtonDefault;
    Attribute face = ColorOf(faceRole);
    Attribute hot = GetState(sfDisabled) ? face : ColorOf(WindowColor::ButtonShortcut);

    // The face leaves one column and one row for the shadow; pressed, it moves onto it.
    bool withShadow = width >= 2 && height >= 2;
    int faceWidth = withShadow ? width - 1 : width;
    int faceHeight = withShadow ? height - 1 : height;
    int left = down_ && withShadow ? 1 : 0;
    context.Fill(Rect(left, 0, left + faceWidth, faceHeight), ' ', face);
    int titleWidth = TildeTextWidth(title_);
    int x = (flags_ & bfLeftJust) != 0 ? 1 : (faceWidth - titleWidth + 1) / 2;
    if (x < 0) x = 0;
    context.WriteTildeText(left + x, (faceHeight - 1) / 2, title_, face, hot);

    if (withShadow && !down_) {
        context.WriteChar(width - 1, 0, ShadowRight, shadow);
        for (int y = 1; y < faceHeight; ++y)
            context.WriteChar(width - 1, y, ShadowSide, shadow);
        context.WriteChar(1, height - 1, ShadowBelow, shadow, width - 1);
    }
}

void Button::TrackMouse(Event& event) {
    down_ = true;
    DrawView();
    bool inside = true;
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        inside = MouseInView(event.mouse.where);
        if (inside != down_) {
            down_ = inside;
            DrawView();
        }
    }
    if (event.what == evMouseUp) inside = MouseInView(event.mouse.where);
    down_ = false;
    DrawView();
    if (inside) Press();
}

void Button::HandleEvent(Event& event) {
    if (event.what == evMouseDown && GetState(sfDisabled)) {
        ClearEvent(event);
        return;
    }
    View::HandleEvent(event);
    switch (event.what) {
    case evMouseDown:
        TrackMouse(event);
        ClearEvent(event);
        break;
    case evKeyDown:
        if (GetState(sfFocused) && !GetState(sfDisabled) &&
            (event.keyDown.keyCode == kbSpace || event.keyDown.keyCode == kbEnter)) {
            Press();
            ClearEvent(event);
        }
        break;
    case evBroadcast:
        switch (event.message.command) {
        case cmDefault:
            if (amDefault_ && !GetState(sfDisabled)) {
                Press();
                ClearEvent(event);
            }
            break;
        case cmGrabDefault:
        case cmReleaseDefault:
            if ((flags_ & bfDefault) != 0) {
                amDefault_ = event.message.command == cmReleaseDefault;
                DrawView();
            }
            break;
        case cmCommandSetChanged:
            if ((flags_ & bfBroadcast) == 0 && GetState(sfDisabled) == CommandEnabled(command_)) {
                SetState(sfDisabled, !CommandEnabled(command_));
                DrawView();
            }
            break;
        }
        break;
    }
}

void Button::SetState(std::uint16_t flags, bool enable) {
    View::SetState(flags, enable);
    if ((flags & sfFocused) != 0 && (flags_ & bfDefault) == 0 && Owner() != nullptr) {
        Message(Owner(), evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
        amDefault_ = enable;
    }
    if ((flags & (sfSelected | sfActive)) != 0) DrawView();
}

bool Button::TakeShortcut(char letter) {
    if (letter == 0 || HotKey(title_) != letter) return false;
    Press();
    return true;
}

} // namespace platform

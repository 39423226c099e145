// A push button: a title with its ~letter~, a command, a shadow.
#pragma once

#include "platform/core/view.h"
#include "platform/dialogs/shortcut_target.h"

#include <cstdint>
#include <string>

namespace platform {

enum ButtonFlags : std::uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,   // pressed by Enter while no other button has the focus
    bfLeftJust = 0x02,  // title at the left instead of centred
    bfBroadcast = 0x04, // broadcasts its command to the owner instead of issuing it
    bfNoFocus = 0x08,   // cannot take the focus (not selectable)
};

class Button : public View, public ShortcutTarget {
public:
    Button(const Rect& bounds, std::string title, std::uint16_t command,
           std::uint8_t flags = bfNormal);

    const std::string& Title() const { return title_; }
    std::uint16_t Command() const { return command_; }
    std::uint8_t Flags() const { return flags_; }
    // Whether Enter presses it now: the default button while no other button has the focus,
    // or the focused button.
    bool IsDefault() const { return amDefault_; }

    // Issues the command as an event (infoPtr: the button) or broadcasts it to the owner.
    virtual void Press();

    void Draw(DrawContext& context) override;
    // Mouse press and release inside, Space or Enter while focused, the cmDefault broadcast
    // while default; an issuing button follows the enabled state of its command.
    void HandleEvent(Event& event) override;
    // A focused button takes over the default role from the default button.
    void SetState(std::uint16_t flags, bool enable) override;
    bool TakeShortcut(char letter) override;

private:
    void TrackMouse(Event& event);

    std::string title_;
    std::uint16_t command_;
    std::uint8_t flags_;
    bool amDefault_;
    bool down_ = false; // drawn pressed while the mouse holds it
};

} // namespace platform

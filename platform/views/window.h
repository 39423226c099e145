// A framed group on the desktop: title, close, zoom, move and resize, hide and show.
#pragma once

#include "platform/core/group.h"
#include "platform/views/frame.h"

#include <cstdint>
#include <string>

namespace platform {

enum WindowFlags : std::uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

class Window : public Group {
public:
    Window(const Rect& bounds, std::string title, WindowScheme scheme = WindowScheme::Blue);

    std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    Frame* GetFrame() const { return frame_; }
    // The area inside the frame.
    Rect Interior() const { return Extent().Grown(-1, -1); }

    // Closes the window when Valid(cmClose) agrees: taken out of its owner and destroyed.
    virtual void Close();
    // Toggles between the owner's whole area and the bounds it had before.
    virtual void Zoom();
    // Keyboard move and resize (cmResize): arrows move, Shift-arrows size, Enter, Esc.
    void KeyboardDrag();
    // The area the window may be moved in: the owner's extent.
    Rect DragLimits() const;

    std::optional<WindowScheme> ColorScheme() const override { return scheme_; }
    // cmClose, cmZoom, cmResize (for this window or, with no info, the current one);
    // Tab and Shift-Tab move the focus between the window's controls.
    void HandleEvent(Event& event) override;
    // Selecting makes it active and enables the window commands.
    void SetState(std::uint16_t flags, bool enable) override;
    // At least 16 x 6.
    void SizeLimits(Point& min, Point& max) const override;

private:
    std::string title_;
    WindowScheme scheme_;
    Frame* frame_;
    Rect zoomRect_;
};

} // namespace platform

// The border of a window: title, close and zoom icons, the resize corner.
#pragma once

#include "platform/core/view.h"

#include <string>

namespace platform {

class Window;

// Whether a window's frame shows as active (double lines): it is active and not being moved
// or resized. The views drawn into the frame follow it.
bool FrameShowsActive(const View& window);

// A title cut to room columns, keeping its end (a file name after its directory): the start
// gives way to "...".
std::string ShortenTitle(const std::string& title, int room);

class Frame : public View {
public:
    explicit Frame(const Rect& bounds);

    // Double lines while the window is active, single otherwise; interior filled.
    void Draw(DrawContext& context) override;
    // Close icon: cmClose; zoom icon or a double click on the top line: cmZoom; top line:
    // move by the mouse; bottom-right corner: resize by the mouse.
    void HandleEvent(Event& event) override;

private:
    Window* OwnerWindow() const;
};

} // namespace platform

// The area between menu bar and status line: a background pattern and the windows.
#pragma once

#include "platform/core/group.h"

#include <cstdint>

namespace platform {

class Window;

class Background : public View {
public:
    Background(const Rect& bounds, std::uint8_t pattern);
    void Draw(DrawContext& context) override;

private:
    std::uint8_t pattern_;
};

class Desktop : public Group {
public:
    // Default pattern: the light shade (0xB0).
    explicit Desktop(const Rect& bounds, std::uint8_t pattern = 0xB0);

    Background* GetBackground() const { return background_; }
    // Visible tileable windows, front-most first.
    std::vector<View*> Windows() const;
    // The windows side by side over the area (desktop coordinates), the front-most top left.
    void Tile(const Rect& area);
    // The windows stepped one cell right and down each, the front-most at the bottom right.
    void Cascade(const Rect& area);
    // The current window goes to the back and the next one takes the focus.
    void NextWindow();
    // The back-most window comes to the front and takes the focus.
    void PreviousWindow();
    // Moves a view of the desktop that reaches beyond it back in, as far as it fits: its
    // top-left corner always shows.
    void KeepInside(View& view);
    // cmNext and cmPrev.
    void HandleEvent(Event& event) override;

private:
    Background* background_;
};

} // namespace platform

// A window in the gray scheme that holds controls and usually runs modally.
#pragma once

#include "platform/views/window.h"

#include <string>

namespace platform {

class Dialog : public Window {
public:
    // Movable and closable, neither resizable nor zoomable.
    Dialog(const Rect& bounds, std::string title);

    // Alt+letter goes to the controls' shortcuts before the focused control, a letter alone
    // after it; Esc gives cmCancel, Enter presses the default button; while modal, cmOK,
    // cmCancel, cmYes and cmNo end the run (cmOK first lets the history lists record).
    void HandleEvent(Event& event) override;

protected:
    // Offers an upper-case letter to the visible, enabled controls in tab order.
    bool DispatchShortcut(char letter);
};

} // namespace platform

// The application: menu bar on the top line, status line on the bottom line, desktop between.
#pragma once

#include "platform/core/data_record.h"
#include "platform/core/program.h"
#include "platform/views/desktop.h"

#include <memory>

namespace platform {

class Application : public Program {
public:
    Application(ScreenBackend& screen, InputSource& input);

    // Builds menu bar, desktop and status line through the Init constructors. A derived class
    // calls it first in its own constructor, so its overrides are used; Run calls it if not.
    void InitViews();

    Desktop* GetDesktop() const { return desktop_; }
    View* MenuBar() const { return menuBar_; }
    View* StatusLine() const { return statusLine_; }

    // Runs a built dialog modally on the desktop: validated, filled from data (if given),
    // run, its values copied back unless cancelled, destroyed. Returns the ending command
    // (cmCancel when the dialog was not valid).
    std::uint16_t ExecuteDialog(std::unique_ptr<View> dialog, DataRecord* data);

    std::uint16_t Run() override;
    void ScreenResized() override;

protected:
    // The views' constructors; bounds is the whole screen. None (nullptr) is allowed for the
    // menu bar and the status line. Menu bar and status line see keys after the windows.
    virtual std::unique_ptr<View> InitMenuBar(const Rect& bounds);
    virtual std::unique_ptr<View> InitStatusLine(const Rect& bounds);
    virtual std::unique_ptr<Desktop> InitDesktop(const Rect& bounds);

private:
    void Layout();

    Desktop* desktop_ = nullptr;
    View* menuBar_ = nullptr;
    View* statusLine_ = nullptr;
};

} // namespace platform

// The terminal as the framework's screen, through wide-character ncurses. It owns the
// terminal session: its modes, the mouse reporting, and handing it to a child program.
#pragma once

#include "platform/core/backend.h"

#include <memory>

namespace platform {

class NcursesScreen : public ScreenBackend {
public:
    NcursesScreen();
    ~NcursesScreen() override;
    NcursesScreen(const NcursesScreen&) = delete;
    NcursesScreen& operator=(const NcursesScreen&) = delete;

    Point Size() const override;
    void RequestSize(Point size) override;
    int ColorCount() const override;
    bool CanShowLineDrawing() const override { return Utf8(); }

    void WriteRow(int y, const Cell* cells, int count) override;
    void SetCursor(Point where, CursorShape shape) override;
    void Flush() override;

    void Suspend() override;
    void Resume() override;
    void WaitForKey() override;

    // Whether the locale's characters are UTF-8.
    bool Utf8() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

} // namespace platform

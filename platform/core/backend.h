// What the framework needs of a screen and of an input source.
#pragma once

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/screen_buffer.h"

namespace platform {

enum class CursorShape { Hidden, Underline, Block };

class ScreenBackend {
public:
    virtual ~ScreenBackend() = default;

    // The size the screen has now, in cells.
    virtual Point Size() const = 0;
    // Asks for a new size (a terminal may refuse); the caller then reads Size().
    virtual void RequestSize(Point size) = 0;
    // Number of colours the screen can show (2 means monochrome).
    virtual int ColorCount() const = 0;
    // Whether the frame and block glyphs can be shown; otherwise ASCII stands in.
    virtual bool CanShowLineDrawing() const = 0;

    virtual void WriteRow(int y, const Cell* cells, int count) = 0;
    virtual void SetCursor(Point where, CursorShape shape) = 0;
    // Sends everything written since the last flush; once per loop turn.
    virtual void Flush() = 0;

    // Hands the terminal to a child program, and takes it back.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    // While suspended: waits for one key on the terminal, so that what a child wrote there
    // can be read first.
    virtual void WaitForKey() = 0;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // The next event, waiting at most timeoutMs (negative: wait for one); false when none came.
    virtual bool Poll(Event& event, int timeoutMs) = 0;
};

} // namespace platform

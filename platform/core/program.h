// The root of the view tree: owns the screen buffer and the event queue and runs the loop.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/group.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Program : public Group {
public:
    // Covers the backend's whole screen; resets the enabled commands.
    Program(ScreenBackend& screen, InputSource& input);
    ~Program() override;

    // The program that is running (the one built last), nullptr when none exists.
    static Program* Instance();

    // Runs the program modally until it is ended (cmQuit by default); returns the command.
    virtual std::uint16_t Run();
    // Runs a view modally: every event goes to it until EndModal and its Valid agree.
    std::uint16_t RunModal(View& view);

    // --- events ---
    // Puts an event as the next event; several come out in the order they were put.
    void PutEvent(const Event& event);
    // The next event: the queue first, then input that waits. When none waits, the screen is
    // repainted and the idle operation runs once (event.what is evNothing); the next call
    // sleeps until input comes or the idle operation's timer ends.
    virtual void GetEvent(Event& event);
    // Quit asks Valid(cmQuit) of the views through the end of the modal run.
    void HandleEvent(Event& event) override;
    // Runs when no event waits, once after each input: announces a changed command set
    // (cmCommandSetChanged).
    virtual void Idle();
    // The idle operation has more to do: it runs again at once, or after the delay unless
    // input comes first (it runs after every input anyway).
    void RequestIdle(std::chrono::milliseconds after = std::chrono::milliseconds(0));
    // An event no view handled in a modal run.
    virtual void EventError(Event& event);
    // Called when a view could not be built for lack of memory.
    virtual void OutOfMemory();
    // Hands back a built view when it is valid; discards it otherwise (none: OutOfMemory).
    std::unique_ptr<View> ValidView(std::unique_ptr<View> view);

    // --- screen ---
    ScreenBuffer& Buffer() { return buffer_; }
    ScreenBackend& Screen() { return screen_; }
    // Marks the screen for a repaint before the next wait.
    void RequestRedraw() { redrawPending_ = true; }
    // Draws the whole view tree, sends every row, places the cursor and flushes.
    void Redraw();
    // Follows a new screen size: the buffer and the views resized, everything redrawn.
    virtual void ScreenResized();
    // Switches the screen mode (see display.h) and covers the new screen.
    void SetScreenMode(std::uint16_t mode);
    std::uint16_t ScreenMode() const;
    // Mouse units per cell; used for backends that report pixels.
    void SetMouseDeltas(int deltaX, int deltaY);
    Point MouseDeltas() const;
    bool IsMonochrome() const;
    // Gives the terminal to a child program, and takes it back with a full redraw.
    void Suspend();
    void Resume();

    void Draw(DrawContext& context) override;

private:
    void DestroyDeferred();
    void TakeInput(Event& event);
    friend class Group;

    ScreenBackend& screen_;
    InputSource& input_;
    ScreenBuffer buffer_;
    std::deque<Event> pending_;
    std::vector<std::unique_ptr<View>> doomed_; // destroyed after the current event
    std::vector<View*> modalStack_;
    bool redrawPending_ = true;
    bool idleDue_ = true;
    std::optional<std::chrono::milliseconds> idleTimer_;
    Program* previous_ = nullptr;
};

} // namespace platform

// An input source for tests: plays a script of events, then a fallback event.
#pragma once

#include "platform/core/backend.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace platform {

class ScriptedInput : public InputSource {
public:
    // The fallback is the command cmQuit unless given, so a modal loop always ends.
    ScriptedInput();
    explicit ScriptedInput(std::initializer_list<Event> script);

    // Appends an event; an event with what evNothing is one poll that finds nothing (idle).
    void Add(const Event& event);
    void AddKeys(std::initializer_list<KeyCode> keys);
    // Each byte of the text as a typed character.
    void AddText(std::string_view text);
    // A left click: the button goes down and up at the same place.
    void AddClick(Point where, bool doubleClick = false);
    void AddIdle() { Add(Event{}); }
    // Appends a probe: it runs when the script reaches it and the loop waits for its next
    // event (a poll with a timeout; a look without one finds nothing waiting), and takes no
    // poll of its own. It may append further steps.
    void AddProbe(std::function<void()> probe);
    void SetFallback(const Event& event) { fallback_ = event; }
    // How many fallbacks in a row a loop may ignore before Poll throws.
    void SetFallbackLimit(std::size_t limit) { fallbackLimit_ = limit; }
    bool Exhausted() const { return script_.empty(); }

    // The next scripted event, else the fallback (a look without a wait finds nothing then);
    // after many fallbacks in a row it throws, so a loop that ignores the fallback fails
    // instead of hanging.
    bool Poll(Event& event, int timeoutMs) override;

private:
    struct Step {
        Event event;
        std::function<void()> probe; // set: the step is a probe, not an event
    };

    std::deque<Step> script_;
    Event fallback_;
    std::size_t fallbackLimit_;
    std::size_t fallbacksGiven_ = 0;
};

} // namespace platform

// An input source for tests: plays a script of events, then a fallback event.
#pragma once

#include "platform/screen/backend.h"

#include <cstddef>
#include <deque>
#include <initializer_list>

namespace platform {

class ScriptedInput : public InputSource {
public:
    // The fallback is the command cmQuit unless given, so a modal loop always ends.
    ScriptedInput();
    explicit ScriptedInput(std::initializer_list<Event> script);

    // Appends an event; an event with what evNothing is one poll that finds nothing (idle).
    void Add(const Event& event);
    void AddKeys(std::initializer_list<KeyCode> keys);
    void AddIdle() { Add(Event{}); }
    void SetFallback(const Event& event) { fallback_ = event; }
    bool Exhausted() const { return script_.empty(); }

    // The next scripted event, else the fallback; after many fallbacks in a row it throws,
    // so a loop that ignores the fallback fails instead of hanging.
    bool Poll(Event& event, int timeoutMs) override;

private:
    std::deque<Event> script_;
    Event fallback_;
    std::size_t fallbacksGiven_ = 0;
};

} // namespace platform

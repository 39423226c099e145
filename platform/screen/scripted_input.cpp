#include "platform/screen/scripted_input.h"

#include "platform/core/commands.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// More fallbacks in a row than any test needs: the loop under test ignores them.
constexpr std::size_t FallbackLimit = 1000;

} // namespace

ScriptedInput::ScriptedInput() : fallback_(Event::Command(cmQuit)), fallbackLimit_(FallbackLimit) {}

ScriptedInput::ScriptedInput(std::initializer_list<Event> script) : ScriptedInput() {
    for (const Event& event : script)
        Add(event);
}

void ScriptedInput::Add(const Event& event) {
    script_.push_back({event, {}});
}

void ScriptedInput::AddKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys)
        Add(Event::Key(key));
}

void ScriptedInput::AddText(std::string_view text) {
    for (char c : text)
        Add(Event::Key(CharKey(c)));
}

void ScriptedInput::AddClick(Point where, bool doubleClick) {
    Event down = Event::Mouse(evMouseDown, where);
    down.mouse.doubleClick = doubleClick;
    Add(down);
    Add(Event::Mouse(evMouseUp, where, 0));
}

void ScriptedInput::AddProbe(std::function<void()> probe) {
    script_.push_back({Event{}, std::move(probe)});
}

bool ScriptedInput::Poll(Event& event, int timeoutMs) {
    while (!script_.empty()) {
        // A probe waits for the loop to wait: a look that finds nothing waiting leaves it.
        if (script_.front().probe && timeoutMs == 0) return false;
        // Taken off first: the probe may append to the script.
        Step step = std::move(script_.front());
        script_.pop_front();
        if (step.probe) {
            step.probe();
            continue;
        }
        event = step.event;
        fallbacksGiven_ = 0;
        return event.what != evNothing;
    }
    // At the end of the script the user waits: the loop draws, then takes the fallback.
    if (timeoutMs == 0) return false;
    if (++fallbacksGiven_ > fallbackLimit_)
        throw std::runtime_error("scripted input: the fallback event is not taken");
    event = fallback_;
    return true;
}

} // namespace platform

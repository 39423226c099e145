#include "platform/screen/scripted_input.h"

#include "platform/core/commands.h"

#include <stdexcept>

namespace platform {

namespace {

// More fallbacks in a row than any test needs: the loop under test ignores them.
constexpr std::size_t FallbackLimit = 1000;

} // namespace

ScriptedInput::ScriptedInput() : fallback_(Event::Command(cmQuit)) {}

ScriptedInput::ScriptedInput(std::initializer_list<Event> script)
    : script_(script), fallback_(Event::Command(cmQuit)) {}

void ScriptedInput::Add(const Event& event) {
    script_.push_back(event);
}

void ScriptedInput::AddKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys)
        Add(Event::Key(key));
}

bool ScriptedInput::Poll(Event& event, int) {
    if (!script_.empty()) {
        event = script_.front();
        script_.pop_front();
        fallbacksGiven_ = 0;
        return event.what != evNothing;
    }
    if (++fallbacksGiven_ > FallbackLimit)
        throw std::runtime_error("scripted input: the fallback event is not taken");
    event = fallback_;
    return true;
}

} // namespace platform

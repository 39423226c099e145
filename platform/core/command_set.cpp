#include "platform/core/command_set.h"

#include "platform/core/commands.h"

namespace platform {

CommandSet::CommandSet(std::initializer_list<std::uint16_t> commands) {
    for (auto c : commands)
        Add(c);
}

CommandSet CommandSet::All() {
    CommandSet all;
    all.bits_.set();
    return all;
}

namespace {

struct EnabledState {
    CommandSet set = CommandSet::All();
    bool changed = false;
};

EnabledState& Enabled() {
    static EnabledState state;
    return state;
}

void Replace(const CommandSet& next) {
    auto& s = Enabled();
    if (s.set == next) return;
    s.set = next;
    s.changed = true;
}

} // namespace

bool CommandEnabled(std::uint16_t command) {
    return Enabled().set.Has(command);
}

void EnableCommand(std::uint16_t command) {
    if (CommandEnabled(command)) return;
    Enabled().set.Add(command);
    Enabled().changed = true;
}

void DisableCommand(std::uint16_t command) {
    if (!CommandEnabled(command)) return;
    Enabled().set.Remove(command);
    Enabled().changed = true;
}

void EnableCommands(const CommandSet& commands) {
    CommandSet next = Enabled().set;
    next.Add(commands);
    Replace(next);
}

void DisableCommands(const CommandSet& commands) {
    CommandSet next = Enabled().set;
    next.Remove(commands);
    Replace(next);
}

void ResetEnabledCommands() {
    auto& s = Enabled();
    s.set = CommandSet::All();
    s.set.Remove(CommandSet{cmClose, cmZoom, cmResize, cmNext, cmPrev});
    s.changed = false;
}

bool TakeCommandSetChanged() {
    bool changed = Enabled().changed;
    Enabled().changed = false;
    return changed;
}

} // namespace platform

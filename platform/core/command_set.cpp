#include "platform/core/command_set.h"

#include "platform/core/commands.h"

namespace platform {

CommandSet::CommandSet(std::initializer_list<std::uint16_t> commands) {
    for (auto c : commands)
        Add(c);
}

// The loops gather the changed bits and test them once, not per word.
bool CommandSet::Add(const CommandSet& other) {
    std::uint64_t changed = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        changed |= other.words_[i] & ~words_[i];
        words_[i] |= other.words_[i];
    }
    return changed != 0;
}

bool CommandSet::Remove(const CommandSet& other) {
    std::uint64_t changed = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        changed |= other.words_[i] & words_[i];
        words_[i] &= ~other.words_[i];
    }
    return changed != 0;
}

bool CommandSet::IsEmpty() const {
    std::uint64_t any = 0;
    for (auto word : words_)
        any |= word;
    return any == 0;
}

CommandSet CommandSet::All() {
    CommandSet all;
    all.words_.fill(~std::uint64_t{0});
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
    if (Enabled().set.Add(commands)) Enabled().changed = true;
}

void DisableCommands(const CommandSet& commands) {
    if (Enabled().set.Remove(commands)) Enabled().changed = true;
}

void EnableCommands(std::initializer_list<std::uint16_t> commands) {
    for (auto command : commands)
        EnableCommand(command);
}

void DisableCommands(std::initializer_list<std::uint16_t> commands) {
    for (auto command : commands)
        DisableCommand(command);
}

void ResetEnabledCommands() {
    auto& s = Enabled();
    s.set = CommandSet::All();
    s.set.Remove(CommandSet{cmClose, cmZoom, cmResize, cmNext, cmPrev});
    s.changed = false;
}

bool CommandSetChanged() {
    return Enabled().changed;
}

bool TakeCommandSetChanged() {
    bool changed = Enabled().changed;
    Enabled().changed = false;
    return changed;
}

} // namespace platform

// Sets of 16-bit command numbers, and the application's set of enabled commands.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace platform {

class CommandSet {
public:
    CommandSet() = default;
    CommandSet(std::initializer_list<std::uint16_t> commands);

    bool Has(std::uint16_t command) const { return (words_[command / 64] >> (command % 64)) & 1; }
    void Add(std::uint16_t command) { words_[command / 64] |= Bit(command); }
    void Remove(std::uint16_t command) { words_[command / 64] &= ~Bit(command); }
    // Both return whether this set changed.
    bool Add(const CommandSet& other);
    bool Remove(const CommandSet& other);
    bool IsEmpty() const;
    // Every command number.
    static CommandSet All();
    friend bool operator==(const CommandSet&, const CommandSet&) = default;

private:
    static std::uint64_t Bit(std::uint16_t command) { return std::uint64_t{1} << (command % 64); }

    std::array<std::uint64_t, 65536 / 64> words_{};
};

// The enabled commands of the running application: disabled ones are greyed in menus
// and in the status line and never delivered.
bool CommandEnabled(std::uint16_t command);
void EnableCommand(std::uint16_t command);
void DisableCommand(std::uint16_t command);
void EnableCommands(const CommandSet& commands);
void DisableCommands(const CommandSet& commands);
// A few commands, each changed on its own rather than through a whole set.
void EnableCommands(std::initializer_list<std::uint16_t> commands);
void DisableCommands(std::initializer_list<std::uint16_t> commands);
// All commands enabled but the window commands (close, zoom, resize, next, previous),
// which a selected window enables; the change flag cleared. Done when a program starts.
void ResetEnabledCommands();
// Whether the set changed since the last call; the call clears the flag.
bool TakeCommandSetChanged();
// Whether the set changed since the last TakeCommandSetChanged, the flag left as it is.
bool CommandSetChanged();

} // namespace platform

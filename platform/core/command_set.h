// Sets of 16-bit command numbers, and the application's set of enabled commands.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace platform {

class CommandSet {
public:
    CommandSet() = default;
    CommandSet(std::initializer_list<std::uint16_t> commands);

    bool Has(std::uint16_t command) const { return bits_.test(command); }
    void Add(std::uint16_t command) { bits_.set(command); }
    void Remove(std::uint16_t command) { bits_.reset(command); }
    void Add(const CommandSet& other) { bits_ |= other.bits_; }
    void Remove(const CommandSet& other) { bits_ &= ~other.bits_; }
    bool IsEmpty() const { return bits_.none(); }
    // Every command number.
    static CommandSet All();
    friend bool operator==(const CommandSet&, const CommandSet&) = default;

private:
    std::bitset<65536> bits_;
};

// The enabled commands of the running application: disabled ones are greyed in menus
// and in the status line and never delivered.
bool CommandEnabled(std::uint16_t command);
void EnableCommand(std::uint16_t command);
void DisableCommand(std::uint16_t command);
void EnableCommands(const CommandSet& commands);
void DisableCommands(const CommandSet& commands);
// All commands enabled but the window commands (close, zoom, resize, next, previous),
// which a selected window enables; the change flag cleared. Done when a program starts.
void ResetEnabledCommands();
// Whether the set changed since the last call; the call clears the flag.
bool TakeCommandSetChanged();

} // namespace platform

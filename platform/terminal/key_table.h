// Terminal input to BIOS key codes: a pure table, fed with what ncurses delivers.
#pragma once

#include "platform/core/event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The keys that have a code of their own besides the characters.
enum class NamedKey : std::uint8_t {
    None,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    Tab,
    Enter,
    Backspace,
    Esc,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// Modifier bits as xterm encodes them (its parameter minus one).
enum KeyModifier : std::uint8_t { modShift = 1, modAlt = 2, modCtrl = 4 };

struct DecodedKey {
    NamedKey key = NamedKey::None;
    std::uint8_t modifiers = 0;
    friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// A key as the terminal delivered it: a character or an ncurses key code.
struct TerminalKey {
    bool isKeyCode = false; // code is an ncurses KEY_ value, else a Unicode character
    int code = 0;
    bool escPrefixed = false; // an ESC came right before it: Alt
};

// The BIOS code of a named key with modifiers, and the shift state held with it.
KeyEvent NamedKeyEvent(DecodedKey key);

// What an escape sequence of the xterm family means; None for anything else.
DecodedKey DecodeKeySequence(std::string_view sequence);

// The xterm sequences of the named keys, plain and with every modifier, for
// terminals whose description lacks some of them.
std::vector<std::pair<std::string, DecodedKey>> XtermKeySequences();

// A character typed: control characters, printable ones as code page 437 (none when
// the character has no code-page-437 form). metaBit: a set bit 7 means Alt.
KeyEvent CharKeyEvent(char32_t c, bool escPrefixed, bool metaBit);
// Whether a typed character is printable but has no code-page-437 form (the euro sign):
// the user hears a beep instead of losing it silently.
bool CannotBeHeld(char32_t c);

// The ncurses key codes and what each means, as the terminal sends it.
class KeyTable {
public:
    KeyTable(); // the fixed ncurses key codes
    // Binds an ncurses key code to the meaning of the sequence the terminal sends for it;
    // false when the sequence means nothing known.
    bool BindSequence(int code, std::string_view sequence);
    // kbNoKey for a key that has no code here.
    KeyEvent Translate(const TerminalKey& key, bool metaBit = false) const;

private:
    std::unordered_map<int, DecodedKey> codes_;
};

} // namespace platform

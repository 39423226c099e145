#include "key_table.h"

#include "common/cp437.h"

#include <curses.h>

namespace platform {

namespace {

struct NamedKeyRow {
    NamedKey key;
    KeyCode plain, shift, ctrl, alt;
};

// One row per named key: its code alone and with Shift, Ctrl and Alt, as the BIOS gives them
// (Shift with the cursor keys keeps the plain code; the shift state tells it).
constexpr NamedKeyRow NamedKeyRows[] = {
    {NamedKey::Up, kbUp, kbUp, kbCtrlUp, kbAltUp},
    {NamedKey::Down, kbDown, kbDown, kbCtrlDown, kbAltDown},
    {NamedKey::Left, kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},
    {NamedKey::Right, kbRight, kbRight, kbCtrlRight, kbAltRight},
    {NamedKey::Home, kbHome, kbHome, kbCtrlHome, kbAltHome},
    {NamedKey::End, kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {NamedKey::PgUp, kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},
    {NamedKey::PgDn, kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {NamedKey::Ins, kbIns, kbShiftIns, kbCtrlIns, kbAltIns},
    {NamedKey::Del, kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {NamedKey::Tab, kbTab, kbShiftTab, kbCtrlTab, kbAltTab},
    {NamedKey::Enter, kbEnter, kbEnter, kbCtrlEnter, kbAltEnter},
    {NamedKey::Backspace, kbBack, kbBack, kbCtrlBack, kbAltBack},
    {NamedKey::Esc, kbEsc, kbEsc, kbEsc, kbAltEsc},
    {NamedKey::F1, kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {NamedKey::F2, kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {NamedKey::F3, kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {NamedKey::F4, kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {NamedKey::F5, kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {NamedKey::F6, kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {NamedKey::F7, kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {NamedKey::F8, kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {NamedKey::F9, kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {NamedKey::F10, kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {NamedKey::F11, kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {NamedKey::F12, kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
};

// The final letters of CSI and SS3 sequences.
struct FinalLetter {
    char letter;
    NamedKey key;
};
constexpr FinalLetter FinalLetters[] = {
    {'A', NamedKey::Up},   {'B', NamedKey::Down}, {'C', NamedKey::Right}, {'D', NamedKey::Left},
    {'H', NamedKey::Home}, {'F', NamedKey::End},  {'P', NamedKey::F1},    {'Q', NamedKey::F2},
    {'R', NamedKey::F3},   {'S', NamedKey::F4},   {'M', NamedKey::Enter},
};

// The numbers of "CSI n ~" sequences.
struct TildeNumber {
    int number;
    NamedKey key;
};
constexpr TildeNumber TildeNumbers[] = {
    {1, NamedKey::Home}, {2, NamedKey::Ins},  {3, NamedKey::Del},  {4, NamedKey::End},
    {5, NamedKey::PgUp}, {6, NamedKey::PgDn}, {7, NamedKey::Home}, {8, NamedKey::End},
    {11, NamedKey::F1},  {12, NamedKey::F2},  {13, NamedKey::F3},  {14, NamedKey::F4},
    {15, NamedKey::F5},  {17, NamedKey::F6},  {18, NamedKey::F7},  {19, NamedKey::F8},
    {20, NamedKey::F9},  {21, NamedKey::F10}, {23, NamedKey::F11}, {24, NamedKey::F12},
};

// Ctrl with the four characters after Z: their BIOS codes.
constexpr KeyCode CtrlPunctuation[4] = {0x2B1C, 0x1B1D, 0x071E, 0x0C1F};

std::uint8_t ShiftStateOf(std::uint8_t modifiers) {
    std::uint8_t state = 0;
    if (modifiers & modShift) state |= kbLeftShift;
    if (modifiers & modCtrl) state |= kbCtrlShift;
    if (modifiers & modAlt) state |= kbAltShift;
    return state;
}

NamedKey FunctionKey(int n) {
    return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + n - 1);
}

// xterm's modifier parameter: 1 + bits; the meta bit (8) counts as Alt.
std::uint8_t ModifiersOfParameter(int parameter) {
    int bits = parameter - 1;
    if (bits < 0) return 0;
    std::uint8_t modifiers = bits & (modShift | modAlt | modCtrl);
    if (bits & 8) modifiers |= modAlt;
    return modifiers;
}

NamedKey KeyOfLetter(char letter) {
    for (const auto& f : FinalLetters)
        if (f.letter == letter) return f.key;
    return NamedKey::None;
}

NamedKey KeyOfTildeNumber(int number) {
    for (const auto& t : TildeNumbers)
        if (t.number == number) return t.key;
    return NamedKey::None;
}

} // namespace

KeyEvent NamedKeyEvent(DecodedKey key) {
    for (const auto& row : NamedKeyRows) {
        if (row.key != key.key) continue;
        KeyCode code = row.plain;
        if (key.modifiers & modCtrl)
            code = row.ctrl;
        else if (key.modifiers & modAlt)
            code = row.alt;
        else if (key.modifiers & modShift)
            code = row.shift;
        return {code, ShiftStateOf(key.modifiers)};
    }
    return {};
}

DecodedKey DecodeKeySequence(std::string_view s) {
    if (s == "\x7f" || s == "\b") return {NamedKey::Backspace, 0};
    if (s == "\r") return {NamedKey::Enter, 0};
    if (s.size() < 3 || s[0] != '\x1b' || (s[1] != '[' && s[1] != 'O')) return {};

    // Parameters: numbers separated by ';', then one final character.
    std::vector<int> parameters;
    std::size_t i = 2;
    if (s[i] >= '0' && s[i] <= '9') {
        parameters.push_back(0);
        for (; i + 1 < s.size(); ++i) {
            if (s[i] == ';')
                parameters.push_back(0);
            else if (s[i] >= '0' && s[i] <= '9')
                parameters.back() = parameters.back() * 10 + (s[i] - '0');
            else
                return {};
        }
    }
    if (i + 1 != s.size()) return {};
    char final = s[i];
    bool ss3 = s[1] == 'O';

    if (final == 'Z' && !ss3 && parameters.empty()) return {NamedKey::Tab, modShift};
    if (final == '~' && !ss3 && !parameters.empty()) {
        NamedKey key = KeyOfTildeNumber(parameters[0]);
        if (key == NamedKey::None || parameters.size() > 2) return {};
        return {key,
                parameters.size() == 2 ? ModifiersOfParameter(parameters[1]) : std::uint8_t{0}};
    }
    NamedKey key = KeyOfLetter(final);
    if (key == NamedKey::None) return {};
    // "CSI 1 ; m X", and the older "SS3 m X".
    if (parameters.empty()) return {key, 0};
    if (ss3 && parameters.size() == 1) return {key, ModifiersOfParameter(parameters[0])};
    if (!ss3 && parameters.size() == 2 && parameters[0] == 1)
        return {key, ModifiersOfParameter(parameters[1])};
    return {};
}

std::vector<std::pair<std::string, DecodedKey>> XtermKeySequences() {
    std::vector<std::pair<std::string, DecodedKey>> out;
    for (const auto& f : FinalLetters) {
        std::string letter(1, f.letter);
        out.push_back({"\x1bO" + letter, {f.key, 0}});
        if (f.key != NamedKey::Enter) out.push_back({"\x1b[" + letter, {f.key, 0}});
        for (int m = 2; m <= 8; ++m)
            out.push_back(
                {"\x1b[1;" + std::to_string(m) + letter, {f.key, ModifiersOfParameter(m)}});
    }
    for (const auto& t : TildeNumbers) {
        std::string number = std::to_string(t.number);
        out.push_back({"\x1b[" + number + "~", {t.key, 0}});
        for (int m = 2; m <= 8; ++m)
            out.push_back({"\x1b[" + number + ";" + std::to_string(m) + "~",
                           {t.key, ModifiersOfParameter(m)}});
    }
    out.push_back({"\x1b[Z", {NamedKey::Tab, modShift}});
    return out;
}

KeyEvent CharKeyEvent(char32_t c, bool escPrefixed, bool metaBit) {
    if (metaBit && c >= 0x80 && c <= 0xFF) {
        c &= 0x7F;
        escPrefixed = true;
    }
    std::uint8_t alt = escPrefixed ? modAlt : 0;
    switch (c) {
    case 0x1B:
        return NamedKeyEvent({NamedKey::Esc, alt});
    case 0x7F:
    case 0x08:
        return NamedKeyEvent({NamedKey::Backspace, alt});
    case 0x09:
        return NamedKeyEvent({NamedKey::Tab, alt});
    case 0x0D:
        return NamedKeyEvent({NamedKey::Enter, alt});
    case 0x0A:
        return NamedKeyEvent({NamedKey::Enter, static_cast<std::uint8_t>(alt | modCtrl)});
    default:
        break;
    }
    std::uint8_t state = ShiftStateOf(alt);
    if (c == 0) return {};
    if (c <= 26)
        return {CtrlLetterKey(static_cast<char>('A' + c - 1)),
                static_cast<std::uint8_t>(state | kbCtrlShift)};
    if (c < 0x20) return {CtrlPunctuation[c - 28], static_cast<std::uint8_t>(state | kbCtrlShift)};
    if (c < 0x80) {
        char ch = static_cast<char>(c);
        if (escPrefixed && AltKey(ch) != kbNoKey) return {AltKey(ch), state};
        return {CharKey(ch), state};
    }
    unsigned char byte = common::Cp437FromCodePoint(c);
    if (byte == 0) return {};
    return {byte, state};
}

bool CannotBeHeld(char32_t c) {
    return c >= 0xA0 && common::Cp437FromCodePoint(c) == 0;
}

KeyTable::KeyTable() {
    struct Fixed {
        int code;
        DecodedKey key;
    };
    const Fixed fixed[] = {
        {KEY_UP, {NamedKey::Up, 0}},
        {KEY_DOWN, {NamedKey::Down, 0}},
        {KEY_LEFT, {NamedKey::Left, 0}},
        {KEY_RIGHT, {NamedKey::Right, 0}},
        {KEY_HOME, {NamedKey::Home, 0}},
        {KEY_END, {NamedKey::End, 0}},
        {KEY_PPAGE, {NamedKey::PgUp, 0}},
        {KEY_NPAGE, {NamedKey::PgDn, 0}},
        {KEY_IC, {NamedKey::Ins, 0}},
        {KEY_DC, {NamedKey::Del, 0}},
        {KEY_A1, {NamedKey::Home, 0}},
        {KEY_A3, {NamedKey::PgUp, 0}},
        {KEY_C1, {NamedKey::End, 0}},
        {KEY_C3, {NamedKey::PgDn, 0}},
        {KEY_BACKSPACE, {NamedKey::Backspace, 0}},
        {KEY_ENTER, {NamedKey::Enter, 0}},
        {KEY_BTAB, {NamedKey::Tab, modShift}},
        {KEY_SR, {NamedKey::Up, modShift}},
        {KEY_SF, {NamedKey::Down, modShift}},
        {KEY_SLEFT, {NamedKey::Left, modShift}},
        {KEY_SRIGHT, {NamedKey::Right, modShift}},
        {KEY_SHOME, {NamedKey::Home, modShift}},
        {KEY_SEND, {NamedKey::End, modShift}},
        {KEY_SPREVIOUS, {NamedKey::PgUp, modShift}},
        {KEY_SNEXT, {NamedKey::PgDn, modShift}},
        {KEY_SIC, {NamedKey::Ins, modShift}},
        {KEY_SDC, {NamedKey::Del, modShift}},
    };
    for (const auto& f : fixed)
        codes_[f.code] = f.key;
    // ncurses numbers the modified function keys by twelves: F13 is Shift-F1, F25 Ctrl-F1,
    // F37 Ctrl-Shift-F1, F49 Alt-F1.
    constexpr std::uint8_t groups[] = {0, modShift, modCtrl, modCtrl | modShift, modAlt};
    for (int g = 0; g < 5; ++g)
        for (int n = 1; n <= 12; ++n)
            codes_[KEY_F(g * 12 + n)] = {FunctionKey(n), groups[g]};
}

bool KeyTable::BindSequence(int code, std::string_view sequence) {
    DecodedKey key = DecodeKeySequence(sequence);
    if (key.key == NamedKey::None) return false;
    codes_[code] = key;
    return true;
}

KeyEvent KeyTable::Translate(const TerminalKey& key, bool metaBit) const {
    if (!key.isKeyCode)
        return CharKeyEvent(static_cast<char32_t>(key.code), key.escPrefixed, metaBit);
    auto it = codes_.find(key.code);
    if (it == codes_.end()) return {};
    DecodedKey decoded = it->second;
    if (key.escPrefixed) decoded.modifiers |= modAlt;
    return NamedKeyEvent(decoded);
}

} // namespace platform

#include "platform/terminal/key_table.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace platform;

std::string Hex(KeyEvent k) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X/%02X", k.keyCode, k.shiftState);
    return text;
}

TEST(DecodeKeySequence, XtermFamilySequences) {
    struct Case {
        const char* sequence;
        DecodedKey key;
    };
    const Case cases[] = {
        {"\x1bOP", {NamedKey::F1, 0}},
        {"\x1b[21~", {NamedKey::F10, 0}},
        {"\x1b[17;2~", {NamedKey::F6, modShift}},
        {"\x1b[15;5~", {NamedKey::F5, modCtrl}},
        {"\x1b[1;3R", {NamedKey::F3, modAlt}},
        {"\x1bO2P", {NamedKey::F1, modShift}},
        {"\x1b[1;2D", {NamedKey::Left, modShift}},
        {"\x1b[1;6C", {NamedKey::Right, modShift | modCtrl}},
        {"\x1b[1;9A", {NamedKey::Up, modAlt}}, // the meta bit
        {"\x1bOA", {NamedKey::Up, 0}},
        {"\x1b[B", {NamedKey::Down, 0}},
        {"\x1b[1~", {NamedKey::Home, 0}},
        {"\x1b[4~", {NamedKey::End, 0}},
        {"\x1b[5;5~", {NamedKey::PgUp, modCtrl}},
        {"\x1b[3;2~", {NamedKey::Del, modShift}},
        {"\x1b[2;5~", {NamedKey::Ins, modCtrl}},
        {"\x1b[Z", {NamedKey::Tab, modShift}},
        {"\x1bOM", {NamedKey::Enter, 0}},
        {"\x7f", {NamedKey::Backspace, 0}},
        {"\b", {NamedKey::Backspace, 0}},
        // Nothing known:
        {"\x1b[99~", {}},
        {"\x1b[1;5", {}},
        {"\x1bOx", {}},
        {"\x1b[2;5;1~", {}},
        {"\x1b[3;5D", {}},
        {"\x1b[<", {}},
        {"abc", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.sequence)));
        DecodedKey got = DecodeKeySequence(c.sequence);
        EXPECT_EQ(got.key, c.key.key);
        EXPECT_EQ(got.modifiers, c.key.modifiers);
    }
}

TEST(DecodeKeySequence, EveryGeneratedXtermSequenceDecodesToItsKey) {
    std::set<std::string> seen;
    auto sequences = XtermKeySequences();
    EXPECT_GT(sequences.size(), 150u);
    for (const auto& [sequence, key] : sequences) {
        EXPECT_TRUE(seen.insert(sequence).second) << "twice: " << sequence.substr(1);
        EXPECT_EQ(DecodeKeySequence(sequence), key) << sequence.substr(1);
    }
}

TEST(NamedKeyEvent, BiosCodesWithModifiers) {
    struct Case {
        DecodedKey key;
        KeyCode code;
        std::uint8_t shift;
    };
    const Case cases[] = {
        {{NamedKey::F1, 0}, kbF1, 0},
        {{NamedKey::F9, 0}, 0x4300, 0},
        {{NamedKey::F10, 0}, 0x4400, 0},
        {{NamedKey::F6, modShift}, 0x5900, kbLeftShift},
        {{NamedKey::F7, modShift}, 0x5A00, kbLeftShift},
        {{NamedKey::F5, modCtrl}, 0x6200, kbCtrlShift},
        {{NamedKey::F3, modAlt}, 0x6A00, kbAltShift},
        {{NamedKey::F8, modAlt}, 0x6F00, kbAltShift},
        {{NamedKey::F12, modCtrl}, kbCtrlF12, kbCtrlShift},
        {{NamedKey::Del, modShift}, 0x0700, kbLeftShift},
        {{NamedKey::Ins, modCtrl}, 0x0400, kbCtrlShift},
        {{NamedKey::Ins, modShift}, 0x0500, kbLeftShift},
        {{NamedKey::Del, modCtrl}, 0x0600, kbCtrlShift},
        {{NamedKey::Left, modShift}, kbLeft, kbLeftShift}, // the shift state tells
        {{NamedKey::Left, modCtrl | modShift}, kbCtrlLeft, kbCtrlShift | kbLeftShift},
        {{NamedKey::Right, modCtrl}, kbCtrlRight, kbCtrlShift},
        {{NamedKey::PgUp, modCtrl}, kbCtrlPgUp, kbCtrlShift},
        {{NamedKey::PgDn, modCtrl}, kbCtrlPgDn, kbCtrlShift},
        {{NamedKey::Home, modCtrl | modAlt}, kbCtrlHome, kbCtrlShift | kbAltShift},
        {{NamedKey::Up, modAlt}, kbAltUp, kbAltShift},
        {{NamedKey::Tab, modShift}, kbShiftTab, kbLeftShift},
        {{NamedKey::Esc, 0}, kbEsc, 0},
        {{NamedKey::None, modCtrl}, kbNoKey, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(NamedKeyEvent(c.key)), Hex({c.code, c.shift}))
            << static_cast<int>(c.key.key) << " mod " << int(c.key.modifiers);
}

TEST(CharKeyEvent, APrintableCharacterWithoutACodePage437FormCannotBeHeld) {
    for (char32_t c : {U'€', U'\u2013', U'\U0001F600'}) // euro, en dash, an emoji
        EXPECT_TRUE(CannotBeHeld(c)) << static_cast<unsigned>(c);
    for (char32_t c : {U'a', U'ä', U'ß', U'\u00A0', U'\x1B', U'\x85'})
        EXPECT_FALSE(CannotBeHeld(c)) << static_cast<unsigned>(c);
}

TEST(CharKeyEvent, ControlsPrintablesAndAlt) {
    struct Case {
        char32_t c;
        bool esc;
        bool meta;
        KeyCode code;
        std::uint8_t shift;
    };
    const Case cases[] = {
        {0x01, false, false, CtrlLetterKey('A'), kbCtrlShift},
        {0x11, false, false, CtrlLetterKey('Q'), kbCtrlShift},
        {0x1A, false, false, CtrlLetterKey('Z'), kbCtrlShift},
        {0x08, false, false, kbBack, 0}, // Ctrl-H is Backspace
        {0x7F, false, false, kbBack, 0},
        {0x09, false, false, kbTab, 0},
        {0x0D, false, false, kbEnter, 0},
        {0x0A, false, false, kbCtrlEnter, kbCtrlShift},
        {0x1B, false, false, kbEsc, 0},
        {0x1C, false, false, 0x2B1C, kbCtrlShift},
        {0x00, false, false, kbNoKey, 0},
        {'a', false, false, 0x1E61, 0},
        {'Z', false, false, 0x2C5A, 0},
        {' ', false, false, kbSpace, 0},
        {'x', true, false, kbAltX, kbAltShift},
        {'C', true, false, kbAltC, kbAltShift},
        {'3', true, false, kbAlt3, kbAltShift},
        {' ', true, false, kbAltSpace, kbAltShift},
        {'.', true, false, 0x342E, kbAltShift}, // no Alt code: the character, Alt held
        {0x1B, true, false, kbAltEsc, kbAltShift},
        {U'ä', false, false, 0x0084, 0},
        {U'ß', false, false, 0x00E1, 0},
        {U'€', false, false, kbNoKey, 0}, // no code-page-437 form
        {0x0085, false, false, kbNoKey, 0},
        {0xE1, false, true, kbAltA, kbAltShift}, // meta bit: 0x80 | 'a'
        {0xE1, false, false, 0x00A0, 0},         // else U+00E1 (á)
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(CharKeyEvent(c.c, c.esc, c.meta)), Hex({c.code, c.shift}))
            << std::hex << static_cast<unsigned>(c.c) << " esc " << c.esc;
}

TEST(KeyTable, NcursesCodesAndTerminalSequences) {
    KeyTable map;
    auto code = [&](int keyCode, bool esc = false) {
        return Hex(map.Translate({true, keyCode, esc}));
    };
    // ncurses' numbering of the modified function keys, as on xterm and tmux.
    EXPECT_EQ(code(KEY_F(18)), Hex({kbShiftF6, kbLeftShift}));
    EXPECT_EQ(code(KEY_F(29)), Hex({kbCtrlF5, kbCtrlShift}));
    EXPECT_EQ(code(KEY_F(51)), Hex({kbAltF3, kbAltShift}));
    EXPECT_EQ(code(KEY_F(37)), Hex({kbCtrlF1, kbCtrlShift | kbLeftShift}));
    EXPECT_EQ(code(KEY_SDC), Hex({kbShiftDel, kbLeftShift}));
    EXPECT_EQ(code(KEY_SR), Hex({kbUp, kbLeftShift}));
    EXPECT_EQ(code(KEY_BTAB), Hex({kbShiftTab, kbLeftShift}));
    EXPECT_EQ(code(KEY_BACKSPACE), Hex({kbBack, 0}));
    // ESC before a key: Alt with it.
    EXPECT_EQ(code(KEY_F(3), true), Hex({kbAltF3, kbAltShift}));
    EXPECT_EQ(code(KEY_MAX + 77), Hex({kbNoKey, 0}));

    // The terminal's own sequence is the truth: a description that numbers its keys
    // differently (or an extended name like kLFT5) is followed.
    EXPECT_TRUE(map.BindSequence(KEY_MAX + 77, "\x1b[1;5D"));
    EXPECT_EQ(code(KEY_MAX + 77), Hex({kbCtrlLeft, kbCtrlShift}));
    EXPECT_TRUE(map.BindSequence(KEY_F(13), "\x1b[25~") == false);
    EXPECT_EQ(code(KEY_F(13)), Hex({kbShiftF1, kbLeftShift}));
    EXPECT_TRUE(map.BindSequence(KEY_F(13), "\x1b[23~"));
    EXPECT_EQ(code(KEY_F(13)), Hex({kbF11, 0}));

    EXPECT_EQ(Hex(map.Translate({false, 'q', true})), Hex({kbAltQ, kbAltShift}));
    EXPECT_EQ(Hex(map.Translate({false, 0xE8, false}, true)), Hex({kbAltH, kbAltShift}));
}

} // namespace

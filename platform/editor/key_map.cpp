#include "key_map.h"

#include "editor_commands.h"

namespace platform {

namespace {

struct Binding {
    KeyCode key;
    std::uint16_t command;
};

// Ctrl with a letter is matched by its control character alone, whatever the scan code.
constexpr KeyCode Ctrl(char letter) {
    return static_cast<KeyCode>(letter - 'A' + 1);
}

constexpr Binding SingleKeys[] = {
    {Ctrl('A'), cmWordLeft},    {kbCtrlLeft, cmWordLeft}, {Ctrl('F'), cmWordRight},
    {kbCtrlRight, cmWordRight}, {Ctrl('S'), cmCharLeft},  {kbLeft, cmCharLeft},
    {Ctrl('D'), cmCharRight},   {kbRight, cmCharRight},   {Ctrl('E'), cmLineUp},
    {kbUp, cmLineUp},           {Ctrl('X'), cmLineDown},  {kbDown, cmLineDown},
    {Ctrl('R'), cmPageUp},      {kbPgUp, cmPageUp},       {Ctrl('C'), cmPageDown},
    {kbPgDn, cmPageDown},       {kbHome, cmLineStart},    {kbEnd, cmLineEnd},
    {kbCtrlPgUp, cmTextStart},  {kbCtrlPgDn, cmTextEnd},  {Ctrl('G'), cmDelChar},
    {kbDel, cmDelChar},         {Ctrl('H'), cmBackSpace}, {Ctrl('T'), cmDelWord},
    {Ctrl('Y'), cmDelLine},     {Ctrl('M'), cmNewLine},   {Ctrl('O'), cmIndentMode},
    {Ctrl('V'), cmInsMode},     {kbIns, cmInsMode},       {Ctrl('U'), cmUndo},
    {Ctrl('L'), cmSearchAgain}, {kbShiftIns, cmPaste},    {kbShiftDel, cmCut},
    {kbCtrlIns, cmCopy},        {kbCtrlDel, cmClear},
};

// After a prefix: the upper-case letter.
constexpr Binding QuickKeys[] = {
    {'A', cmReplace}, {'F', cmFind},      {'C', cmTextEnd},  {'R', cmTextStart},
    {'D', cmLineEnd}, {'S', cmLineStart}, {'H', cmDelStart}, {'Y', cmDelEnd},
};

constexpr Binding BlockKeys[] = {
    {'B', cmStartSelect}, {'H', cmHideSelect}, {'K', cmCopy}, {'C', cmPaste}, {'Y', cmCut},
};

// Control characters stand for their letter, except the tab, which is typed.
KeyCode SingleKeyOf(KeyCode key) {
    auto c = static_cast<std::uint8_t>(key & 0xFF);
    if (c != 0 && c < 27 && c != '\t') return c;
    return c == 0 ? key : KeyCode{kbNoKey};
}

template <std::size_t N> std::uint16_t Lookup(const Binding (&table)[N], KeyCode key) {
    for (const auto& binding : table)
        if (binding.key == key) return binding.command;
    return 0;
}

} // namespace

KeyPrefix PrefixOf(KeyCode key) {
    KeyCode single = SingleKeyOf(key);
    if (single == Ctrl('Q')) return KeyPrefix::CtrlQ;
    if (single == Ctrl('K')) return KeyPrefix::CtrlK;
    return KeyPrefix::None;
}

std::uint16_t EditorKeyCommand(KeyPrefix prefix, KeyCode key) {
    if (prefix == KeyPrefix::None) {
        KeyCode single = SingleKeyOf(key);
        return single == kbNoKey ? 0 : Lookup(SingleKeys, single);
    }
    auto c = static_cast<std::uint8_t>(key & 0xFF);
    if (c >= 1 && c <= 26)
        c = static_cast<std::uint8_t>('A' + c - 1);
    else if (c >= 'a' && c <= 'z')
        c = static_cast<std::uint8_t>(c - 'a' + 'A');
    return prefix == KeyPrefix::CtrlQ ? Lookup(QuickKeys, c) : Lookup(BlockKeys, c);
}

} // namespace platform

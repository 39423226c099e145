#include "platform/editor/editor_commands.h"
#include "platform/editor/key_map.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EditorKeyMap, SingleKeys) {
    struct Case {
        KeyCode key;
        std::uint16_t command;
    };
    const Case cases[] = {
        {CtrlLetterKey('A'), cmWordLeft},
        {kbCtrlLeft, cmWordLeft},
        {CtrlLetterKey('F'), cmWordRight},
        {kbCtrlRight, cmWordRight},
        {CtrlLetterKey('S'), cmCharLeft},
        {kbLeft, cmCharLeft},
        {CtrlLetterKey('D'), cmCharRight},
        {kbRight, cmCharRight},
        {CtrlLetterKey('E'), cmLineUp},
        {kbUp, cmLineUp},
        {CtrlLetterKey('X'), cmLineDown},
        {kbDown, cmLineDown},
        {CtrlLetterKey('R'), cmPageUp},
        {kbPgUp, cmPageUp},
        {CtrlLetterKey('C'), cmPageDown},
        {kbPgDn, cmPageDown},
        {kbHome, cmLineStart},
        {kbEnd, cmLineEnd},
        {kbCtrlPgUp, cmTextStart},
        {kbCtrlPgDn, cmTextEnd},
        {CtrlLetterKey('G'), cmDelChar},
        {kbDel, cmDelChar},
        {CtrlLetterKey('H'), cmBackSpace},
        {kbBack, cmBackSpace},
        {CtrlLetterKey('T'), cmDelWord},
        {CtrlLetterKey('Y'), cmDelLine},
        {CtrlLetterKey('M'), cmNewLine},
        {kbEnter, cmNewLine},
        {CtrlLetterKey('O'), cmIndentMode},
        {CtrlLetterKey('V'), cmInsMode},
        {kbIns, cmInsMode},
        {CtrlLetterKey('U'), cmUndo},
        {CtrlLetterKey('L'), cmSearchAgain},
        {kbShiftIns, cmPaste},
        {kbShiftDel, cmCut},
        {kbCtrlIns, cmCopy},
        {kbCtrlDel, cmClear},
        // no command: typed characters, the tab, Esc, other keys
        {'a', 0},
        {kbTab, 0},
        {kbEsc, 0},
        {kbF2, 0},
        {CtrlLetterKey('Z'), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorKeyCommand(KeyPrefix::None, c.key), c.command) << std::hex << c.key;
    EXPECT_EQ(PrefixOf(CtrlLetterKey('Q')), KeyPrefix::CtrlQ);
    EXPECT_EQ(PrefixOf(CtrlLetterKey('K')), KeyPrefix::CtrlK);
    EXPECT_EQ(PrefixOf('q'), KeyPrefix::None);
}

TEST(EditorKeyMap, AfterAPrefixALetterCountsInEitherCaseWithOrWithoutCtrl) {
    struct Case {
        KeyPrefix prefix;
        char letter;
        std::uint16_t command;
    };
    const Case cases[] = {
        {KeyPrefix::CtrlQ, 'A', cmReplace},
        {KeyPrefix::CtrlQ, 'F', cmFind},
        {KeyPrefix::CtrlQ, 'C', cmTextEnd},
        {KeyPrefix::CtrlQ, 'R', cmTextStart},
        {KeyPrefix::CtrlQ, 'D', cmLineEnd},
        {KeyPrefix::CtrlQ, 'S', cmLineStart},
        {KeyPrefix::CtrlQ, 'H', cmDelStart},
        {KeyPrefix::CtrlQ, 'Y', cmDelEnd},
        {KeyPrefix::CtrlK, 'B', cmStartSelect},
        {KeyPrefix::CtrlK, 'H', cmHideSelect},
        {KeyPrefix::CtrlK, 'K', cmCopy},
        {KeyPrefix::CtrlK, 'C', cmPaste},
        {KeyPrefix::CtrlK, 'Y', cmCut},
        {KeyPrefix::CtrlK, 'A', 0},
        {KeyPrefix::CtrlQ, 'B', 0},
    };
    for (const auto& c : cases) {
        char lower = static_cast<char>(c.letter - 'A' + 'a');
        EXPECT_EQ(EditorKeyCommand(c.prefix, static_cast<KeyCode>(c.letter)), c.command);
        EXPECT_EQ(EditorKeyCommand(c.prefix, static_cast<KeyCode>(lower)), c.command);
        EXPECT_EQ(EditorKeyCommand(c.prefix, CtrlLetterKey(c.letter)), c.command);
    }
    EXPECT_EQ(EditorKeyCommand(KeyPrefix::CtrlQ, kbLeft), 0);
}

} // namespace
} // namespace platform

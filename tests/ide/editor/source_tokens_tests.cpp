// The words of source lines by kind, the way the assembler's scanner reads them.
#include "ide/editor/source_tokens.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using ide::TokenKind;

// A line's kinds as letters under its characters: L label, M mnemonic, D directive,
// U unknown, N number, C character constant, ; comment, '.' none.
std::string Kinds(const std::string& line) {
    std::string kinds(line.size(), '.');
    for (const ide::SourceToken& token : ide::TokenizeSourceLine(line)) {
        char mark = "LMDUNC;"[static_cast<int>(token.kind)];
        kinds.replace(token.start, token.length, token.length, mark);
    }
    return kinds;
}

TEST(SourceTokens, EachWordHasItsKind) {
    struct Case {
        const char* line;
        const char* kinds;
    };
    const Case cases[] = {
        {"", ""},
        {"        ; only a comment", "........;;;;;;;;;;;;;;;;"},
        {"LOOP:   MOVLW 0FFH ; load", "LLLLL...MMMMM.NNNN.;;;;;;"},
        {"loop:movlw 5", "LLLLLMMMMM.N"},
        {"        movwf PORTB,1", "........MMMMM.......N"},
        {"PORTB:  EQU 06H", "LLLLLL..DDD.NNN"},
        {"        ORG 0", "........DDD.N"},
        {"        INCLUDE \"defs.inc\"", "........DDDDDDD.CCCCCCCCCC"},
        {"        DATA ',', ';', 1010B", "........DDDD.CCC..CCC..NNNNN"},
        {"        MOVLV 5", "........UUUUU.N"},
        {"LOOP :MOVLW 5", "UUUU........N"}, // the ':' must follow the word
        {"A BC: NOP", "LLLLL.MMM"},         // the first word skips its inner blank
        {"        SKIP NZ", "........MMMM..."},
        {"        MOVLW 'A", "........MMMMM.CC"}, // a constant without its end runs on
        {"        MOVLW HI(TABLE)+1 ; x;y", "........MMMMM...........N.;;;;;"},
        {"\tRETLW\t'x'", ".MMMMM.CCC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kinds(c.line), c.kinds) << c.line;
}

} // namespace

#include "asmcore/core_state.h"
#include "asmcore/scanner.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace asmcore;

std::string Line; // the text LineText stands in

void SetLine(std::string_view text, int column = 1) {
    Line = text;
    LineText = Line;
    LineColumn = static_cast<std::int16_t>(column);
    ErrorText.clear();
    OperandColumn.fill(0);
    OperandCount = 0;
}

TEST(Scanner, GetCharTakesNulPastTheEndAndStillMovesOn) {
    SetLine("AB");
    EXPECT_EQ(GetChar(), 'A');
    EXPECT_EQ(GetChar(), 'B');
    EXPECT_EQ(GetChar(), '\0');
    EXPECT_EQ(CurrentChar, '\0');
    EXPECT_EQ(LineColumn, 4);
}

TEST(Scanner, WithinLineHoldsForTheColumnsOfTheLineOnly) {
    for (int column : {-300, -1, 0, 1, 2, 3, 4}) {
        SetLine("AB", column);
        EXPECT_EQ(WithinLine(), column == 1 || column == 2) << column;
    }
    SetLine("", 1);
    EXPECT_FALSE(WithinLine());
}

TEST(Scanner, CharacterClasses) {
    EXPECT_TRUE(IsBlank(' '));
    EXPECT_TRUE(IsBlank('\t'));
    EXPECT_TRUE(IsBlank('\x01'));
    EXPECT_FALSE(IsBlank('!'));
    for (char ch : std::string("azAZ09._"))
        EXPECT_TRUE(IsIdentChar(ch)) << ch;
    for (char ch : std::string("$*:;+-( '\""))
        EXPECT_FALSE(IsIdentChar(ch)) << ch;
    EXPECT_FALSE(IsIdentChar('\x84')); // a-umlaut in code page 437
    EXPECT_EQ(UpperCase('\x84'), '\x84');
}

TEST(Scanner, SkipBlanksTakesTabsAndControlCharacters) {
    SetLine(" \t\x02X");
    SkipBlanks();
    EXPECT_EQ(LineColumn, 4);
    SetLine("   ");
    SkipBlanks();
    EXPECT_EQ(LineColumn, 4);
}

// Runs of every length up to past two blocks of eight, ended by the characters next to the
// blank range, by bytes with the top bit, or by the line's end, from several columns.
TEST(Scanner, SkipBlanksStopsAtTheFirstCharacterAboveBlank) {
    const std::string blanks = std::string(" \t\x01\x1F ", 5) + std::string(1, '\0') + " \x20";
    for (char stop : {'!', 'A', '\x7F', '\x80', '\xA0', '\xFF', '\0'}) {
        for (std::size_t run = 0; run <= 19; ++run) {
            for (int start : {1, 2, 5}) {
                std::string line = "XXXXX";
                line.resize(static_cast<std::size_t>(start - 1));
                for (std::size_t i = 0; i < run; ++i)
                    line += blanks[i % blanks.size()];
                if (stop != '\0') line += std::string(1, stop) + "   ";
                SetLine(line, start);
                SkipBlanks();
                EXPECT_EQ(LineColumn, static_cast<int>(start + run)) << run << " " << int(stop);
            }
        }
    }
}

struct FirstWordCase {
    std::string line;
    std::string word;
    bool isLabel;
};

TEST(Scanner, FirstWordJoinsTheFirstCharacterWithTheIdentifierAfterBlanks) {
    const FirstWordCase cases[] = {
        {"LOOP:MOVLW 5", "LOOP", true}, {"LOOP :MOVLW 5", "LOOP", false},
        {"A BC: NOP", "ABC", true},     {"A : NOP", "A", true},
        {"AB : NOP", "AB", false},      {"loop:", "loop", true},
        {"$x+1", "$x", false},          {"*", "*", false},
        {"1abc:", "1abc", true},
    };
    for (const FirstWordCase& c : cases) {
        SetLine(c.line);
        std::string_view word;
        EXPECT_TRUE(ReadFirstWord(word)) << c.line;
        EXPECT_EQ(word, c.word) << c.line;
        EXPECT_EQ(WithinLine() && CharAtColumn() == ':', c.isLabel) << c.line;
    }
}

TEST(Scanner, WordLengthLimits) {
    std::string_view word;
    SetLine(std::string(32, 'W') + ":");
    EXPECT_TRUE(ReadFirstWord(word));
    EXPECT_EQ(word.size(), 32u);
    SetLine(std::string(33, 'W') + ":");
    EXPECT_FALSE(ReadFirstWord(word));
    EXPECT_EQ(ErrorText, "Bezeichner ist zu lang");

    // After a label the mnemonic has at most 31 characters.
    SetLine(std::string(31, 'M'));
    EXPECT_TRUE(ReadIdentifier(word));
    EXPECT_EQ(word.size(), 31u);
    SetLine(std::string(32, 'M'));
    EXPECT_FALSE(ReadIdentifier(word));
    EXPECT_EQ(ErrorText, "Bezeichner ist zu lang");

    SetLine("   + 5");
    EXPECT_TRUE(ReadIdentifier(word));
    EXPECT_EQ(word, "");
    EXPECT_EQ(LineColumn, 4);
}

struct OperandCase {
    std::string line;
    int maxLength;
    std::string text;
    std::string error;
    int columnAfter;
};

TEST(Scanner, ReadOperand) {
    const std::string s63(63, 'x');
    const OperandCase cases[] = {
        {"5,6", 64, "5", "", 3},
        {" 5 ;c", 64, " 5 ", "", 4},
        {"',' x,y", 64, "',' x", "", 7},
        {"\"a;b\"", 64, "\"a;b\"", "", 6},
        {"'A", 64, "'A", "Zeichenkette hat kein Ende", 3},
        {"A'", 64, "A'", "Zeichenkette hat kein Ende", 3},
        {s63, 64, s63, "", 64},
        {s63 + "y", 64, s63 + "y", "Ausdruck ist zu lang", 65},
        {s63 + ",", 64, s63, "", 65},
        {s63 + "y,", 64, s63 + "y", "Ausdruck ist zu lang", 65},
        {"'" + std::string(62, 'q') + "'", 64, "'" + std::string(62, 'q') + "'", "", 65},
        {"'" + std::string(63, 'q') + "'", 64, "'" + std::string(63, 'q') + "'",
         "Zeichenkette ist zu lang", 65},
        {std::string(15, 'F'), 16, std::string(15, 'F'), "", 16},
        {std::string(16, 'F'), 16, std::string(16, 'F'), "Ausdruck ist zu lang", 17},
        {",", 64, "", "", 2},
    };
    for (const OperandCase& c : cases) {
        SetLine(c.line);
        EXPECT_EQ(ReadOperand(c.maxLength), c.text) << c.line;
        EXPECT_EQ(ErrorText, c.error) << c.line;
        EXPECT_EQ(LineColumn, c.columnAfter) << c.line;
    }
}

struct SplitCase {
    std::string operands; // the text after the mnemonic
    int count;
    std::array<int, 3> columns;
    std::string error;
};

TEST(Scanner, SplitOperands) {
    const SplitCase cases[] = {
        {"", 0, {1, 1, 1}, ""},
        {" 5", 1, {2, 3, 3}, ""},
        {"\t5", 1, {2, 3, 3}, ""},
        {" 20H,F", 2, {2, 6, 7}, ""},
        {" 20H , F ; c", 2, {2, 8, 10}, ""},
        {" ',', ';'", 2, {2, 7, 10}, ""},
        {" 5,", 1, {2, 4, 4}, ""},
        {" ; 1,2", 0, {2, 2, 2}, ""},
        {" 5,F,1,2", 255, {2, 4, 6}, ""},
        {" 1,2,3", 3, {2, 4, 6}, ""},
        {" ,5", 0, {2, 0, 0}, "schreib keinen leeren Operanden"},
        {" 1,,2", 1, {2, 4, 0}, "schreib keinen leeren Operanden"},
        {" 'A", 1, {2, 4, 4}, "Zeichenkette hat kein Ende"},
    };
    for (const SplitCase& c : cases) {
        SetLine(c.operands);
        SplitOperands();
        EXPECT_EQ(OperandCount, c.count) << c.operands;
        EXPECT_EQ(ErrorText, c.error) << c.operands;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(OperandColumn[k + 1], c.columns[k]) << c.operands;
    }
}

TEST(Scanner, AnOperandErrorDoesNotStopSplitting) {
    SetLine(" " + std::string(70, 'x') + ",'open");
    SplitOperands();
    EXPECT_EQ(ErrorText, "Zeichenkette hat kein Ende");
}

TEST(Scanner, WithoutTrailingBlanksRemovesSpacesOnly) {
    EXPECT_EQ(WithoutTrailingBlanks("F  "), "F");
    EXPECT_EQ(WithoutTrailingBlanks("F\t"), "F\t");
    EXPECT_EQ(WithoutTrailingBlanks("   "), "");
}

TEST(Scanner, IsUpperCaseOfComparesLettersOnlyInEitherCase) {
    EXPECT_TRUE(IsUpperCaseOf("nDigC", "NDIGC"));
    EXPECT_TRUE(IsUpperCaseOf("", ""));
    EXPECT_FALSE(IsUpperCaseOf("F ", "F"));
    EXPECT_FALSE(IsUpperCaseOf("\x84", "\x8E")); // umlauts keep their case
    EXPECT_FALSE(IsUpperCaseOf("{", "["));
}

} // namespace

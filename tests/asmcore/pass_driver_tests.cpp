#include "asmcore/assembler.h"
#include "asmcore/messages.h"
#include "asmcore/symbols.h"
#include "common/cp437.h"
#include "tests/asmcore/memory_host.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using asmtest::Assemble;
using asmtest::Host;
using asmtest::MainName;
using asmtest::SourceFiles;
using asmtest::SplitLines;
using Lines = std::vector<std::string>;
using common::operator""_cp437;

TEST(PassDriver, EmptySourceSucceedsInBothPasses) {
    auto outcome = Assemble(Lines{});
    EXPECT_TRUE(outcome.pass1);
    EXPECT_TRUE(outcome.pass2);
    EXPECT_EQ(Host.object, ":00000001FF\r\n");
    EXPECT_EQ(Host.listing, "");
}

TEST(PassDriver, DefaultHooksReadNothingAndWriteNothing) {
    asmcore::InitCore();
    EXPECT_FALSE(asmcore::Hooks.ReadSourceLine());
    EXPECT_EQ(asmcore::Hooks.PopInclude(), 0);
    EXPECT_TRUE(asmcore::AssemblePass1());
    EXPECT_TRUE(asmcore::AssemblePass2(true, true));
}

TEST(PassDriver, LabelsAndMnemonics) {
    auto outcome = Assemble({"START:", "LOOP:MOVLW 5", "  loop: movlw 6", "L: + 5", " GOTO LOOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    auto value = [](const char* name) { return asmcore::FindSymbol(name)->value; };
    EXPECT_EQ(value("START"), 0);
    EXPECT_EQ(value("LOOP"), 0);
    EXPECT_EQ(value("loop"), 1);
    EXPECT_EQ(value("L"), 2);
    auto words = asmtest::ObjectWords(Host.object);
    EXPECT_EQ(words.size(), 3u);
    EXPECT_EQ(words[2], 0x2800u);
}

TEST(PassDriver, Pass1Failures) {
    struct Case {
        Lines source;
        std::string error;
        int lineNumber;
        std::string undefinedLabel;
    };
    const Case cases[] = {
        {{" NOP", "A: NOP", "A: NOP"}, "deklariere Marken nicht zweimal!", 3, ""},
        {{"L: FOO"}, "illegale Operation", 1, "L"},
        {{"LOOP :MOVLW 5"}, "illegale Operation", 1, ""},
        {{"AB : NOP"}, "illegale Operation", 1, ""},
        {{std::string(33, 'L') + ": NOP"}, "Bezeichner ist zu lang", 1, ""},
        {{"L: " + std::string(32, 'M')}, "Bezeichner ist zu lang", 1, "L"},
        {{" NOP", " NOP 1"}, "Operand erwartet", 2, ""},
    };
    for (const Case& c : cases) {
        auto outcome = Assemble(c.source);
        EXPECT_FALSE(outcome.pass1) << c.source.back();
        EXPECT_EQ(outcome.error, c.error) << c.source.back();
        EXPECT_EQ(outcome.lineNumber, c.lineNumber) << c.source.back();
        EXPECT_EQ(outcome.lineText, c.source.back());
        if (!c.undefinedLabel.empty()) {
            EXPECT_EQ(asmcore::FindSymbol(c.undefinedLabel), nullptr);
        }
    }
}

TEST(PassDriver, ALabelOfThirtyTwoCharactersIsValid) {
    std::string label(32, 'L');
    auto outcome = Assemble({label + ": NOP", " GOTO " + label});
    EXPECT_TRUE(outcome.pass2) << outcome.error;
}

TEST(PassDriver, ErrorColumnStandsWhereScanningStopped) {
    struct Case {
        std::string line;
        int column;
    };
    const Case cases[] = {
        {"L: FOO 1", 7},        // after the mnemonic
        {" MOVLW 5*3", 12},     // past the end: the expression read on
        {" MOVLW UNDEF+1", 14}, // after the "+" that ended the name
        {" BCF 3,8", 10},
    };
    for (const Case& c : cases) {
        auto outcome = Assemble({c.line});
        EXPECT_FALSE(outcome.pass2) << c.line;
        EXPECT_EQ(outcome.column, c.column) << c.line;
    }
}

// Program memory ends at 1FFFH: a word beyond it is an error on its line in pass 1, so no
// word of the source can wrap to address 0. A label there holds no word and is accepted.
TEST(PassDriver, WordsBeyondProgramMemoryAreRefused) {
    const std::string beyond(asmcore::messages::BeyondProgramMemory);
    struct Case {
        Lines source;
        std::string error; // empty: success
        int lineNumber;
    };
    const Case cases[] = {
        {{" ORG 1FFFH", " NOP", "END_OF_MEMORY:"}, "", 0}, {{" ORG 1FFEH", " DATA 1,2"}, "", 0},
        {{" ORG 1FFFH", " NOP", " NOP"}, beyond, 3},       {{" ORG 1FFFH", " DATA 1,2"}, beyond, 2},
        {{" ORG 1FFFH", " NOP", " ORG 0", " NOP"}, "", 0},
    };
    for (const Case& c : cases) {
        auto outcome = Assemble(c.source);
        EXPECT_EQ(outcome.pass1, c.error.empty()) << c.source.back();
        EXPECT_EQ(outcome.pass2, c.error.empty()) << c.source.back();
        EXPECT_EQ(outcome.error, c.error) << c.source.back();
        if (!c.error.empty()) {
            EXPECT_EQ(outcome.lineNumber, c.lineNumber);
        }
    }
}

TEST(PassDriver, PassTwoChecksEachLabelAgainstPassOne) {
    asmtest::Install({{MainName, {" NOP", "A: NOP"}}});
    ASSERT_TRUE(asmcore::AssemblePass1());
    asmtest::ServedFiles()[MainName] = {"A: NOP", "B: NOP"};
    EXPECT_FALSE(asmcore::AssemblePass2(true, true));
    EXPECT_EQ(asmcore::ErrorText, "Phasenfehler. sorry...");
    EXPECT_EQ(asmcore::LineNumber, 1);

    asmtest::ServedFiles()[MainName] = {" NOP", "A: NOP", "B: NOP"};
    EXPECT_FALSE(asmcore::AssemblePass2(true, true));
    EXPECT_EQ(asmcore::ErrorText, "Marke nicht gefunden");
    EXPECT_EQ(asmcore::LineNumber, 3);

    // An EQU symbol is not compared with the address.
    asmtest::Install({{MainName, {"X: EQU 100"}}});
    ASSERT_TRUE(asmcore::AssemblePass1());
    EXPECT_TRUE(asmcore::AssemblePass2(true, true));
}

TEST(PassDriver, NestedIncludesResumeAfterTheIncludeLine) {
    SourceFiles files = {
        {MainName, {" NOP", " INCLUDE A", " NOP", "LAST: NOP"}},
        {"A", {"AL: NOP", " INCLUDE B"}},
        {"B", {"BL: NOP"}},
    };
    auto outcome = asmtest::AssembleFiles(files);
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(Host.pops, 4); // B and A ending together, in each pass
    auto lines = SplitLines(Host.listing);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "0002                  +     2   INCLUDE B");
    EXPECT_EQ(lines[4], "0002 00 0000 0000 0000+     1  BL: NOP");
    EXPECT_EQ(lines[5], "0003 00 0000 0000 0000      3   NOP");
    EXPECT_EQ(lines[6], "0004 00 0000 0000 0000      4  LAST: NOP");
    EXPECT_EQ(asmcore::FindSymbol("BL")->value, 2);
}

TEST(PassDriver, AnErrorInAnIncludeFileCarriesItsNumbering) {
    auto outcome = asmtest::AssembleFiles(SourceFiles{
        {MainName, {" NOP", " NOP", " NOP", " NOP", " INCLUDE A"}},
        {"A", {" NOP", "; c", " MOVLW"}},
    });
    EXPECT_FALSE(outcome.pass1);
    EXPECT_EQ(outcome.error, "Operand erwartet");
    EXPECT_EQ(outcome.lineNumber, 3);
    EXPECT_GE(outcome.includeDepth, 1);
    EXPECT_EQ(outcome.lineText, " MOVLW");
}

TEST(PassDriver, NoLineAfterEndIsRequested) {
    auto outcome = Assemble({" NOP", " END", " FOO 1,,"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(Host.linesRead, 4);
}

TEST(PassDriver, LinesOverTheFieldLengthAreCut) {
    std::string text = " NOP ;" + std::string(300, 'c');
    ASSERT_TRUE(Assemble({text}).pass2);
    EXPECT_EQ(Host.listing, "0000 00 0000 0000 0000      1  " + text.substr(0, 255) + "\r\n");
}

// Pass 2 tells the host where each line's words went, for a line table.
struct PlacedWords {
    unsigned address;
    unsigned count;
    int line;
    int depth;
};
std::vector<PlacedWords> Placed;

TEST(PassDriver, Pass2TellsWhereEachLinesWordsGo) {
    Placed.clear();
    asmcore::LineWordsPlaced = [](std::uint16_t address, std::uint16_t count) {
        Placed.push_back({address, count, asmcore::LineNumber, asmcore::IncludeDepth});
    };
    auto outcome = asmtest::AssembleFiles(
        {{MainName, {"X: EQU 3", " ORG 10H", " NOP", " INCLUDE INC", " DATA 1,2,3", " END"}},
         {"INC", {"; two words", " MOVLW 1", " GOTO 0"}}},
        false, false);
    asmcore::LineWordsPlaced = nullptr;
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    ASSERT_EQ(Placed.size(), 4u);
    const PlacedWords expected[] = {
        {0x10, 1, 3, 0}, {0x11, 1, 2, 1}, {0x12, 1, 3, 1}, {0x13, 3, 5, 0}};
    for (std::size_t i = 0; i < Placed.size(); ++i) {
        EXPECT_EQ(Placed[i].address, expected[i].address) << i;
        EXPECT_EQ(Placed[i].count, expected[i].count) << i;
        EXPECT_EQ(Placed[i].line, expected[i].line) << i;
        EXPECT_EQ(Placed[i].depth, expected[i].depth) << i;
    }
}

} // namespace

#include "asmcore/assembler.h"
#include "asmcore/symbols.h"
#include "common/cp437.h"
#include "tests/asmcore/memory_host.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using asmtest::Assemble;
using asmtest::Host;
using asmtest::MainName;
using asmtest::ObjectWords;
using asmtest::SplitLines;
using common::operator""_cp437;

const std::string OutOfRange = std::string("Wert außerhalb des zulässigen Bereiches"_cp437);

std::int32_t SymbolValue(const std::string& name) {
    const asmcore::SymbolRecord* symbol = asmcore::FindSymbol(name);
    EXPECT_NE(symbol, nullptr) << name;
    return symbol != nullptr ? symbol->value : 0;
}

struct FailureCase {
    std::vector<std::string> lines;
    bool failsInPass1;
    std::string error;
    int lineNumber;
};

void ExpectFailure(const FailureCase& c) {
    auto outcome = Assemble(c.lines);
    EXPECT_EQ(outcome.pass1, !c.failsInPass1) << c.lines.back();
    EXPECT_FALSE(outcome.pass2) << c.lines.back();
    EXPECT_EQ(outcome.error, c.error) << c.lines.back();
    EXPECT_EQ(outcome.lineNumber, c.lineNumber) << c.lines.back();
}

TEST(Directives, Errors) {
    const FailureCase cases[] = {
        {{" ORG 2000H"}, true, OutOfRange, 1},
        {{" ORG -1"}, true, OutOfRange, 1},
        {{" ORG"}, true, "Operand erwartet", 1},
        {{" ORG 1,2"}, true, "Operand erwartet", 1},
        {{" ORG LATER", "LATER: NOP"}, true, "unbekannter Bezeichner", 1},
        {{" EQU 5"}, true, "Marke erwartet", 1},
        {{"X: EQU"}, true, "Operand erwartet", 1},
        {{"X: EQU X+1"}, true, "unbekannter Bezeichner", 1},
        {{"X: EQU Y", "Y: EQU 1"}, true, "unbekannter Bezeichner", 1},
        {{" DATA 256"}, false, OutOfRange, 1},
        {{" DATA 1,-256"}, false, OutOfRange, 1},
        {{" DATA 1,,2"}, true, "schreib keinen leeren Operanden", 1},
        {{" DATA 1,2,3,4,'x"}, true, "Zeichenkette hat kein Ende", 1},
        {{" DATA UNDEF"}, false, "unbekannter Bezeichner", 1},
        {{" TITLE " + std::string(64, 'T')}, true, "Ausdruck ist zu lang", 1},
        {{" TITLE a,,b"}, true, "schreib keinen leeren Operanden", 1},
        {{" DATA (1,2)", "L: NOP"}, false, "Phasenfehler. sorry...", 2},
    };
    for (const FailureCase& c : cases)
        ExpectFailure(c);
}

TEST(Directives, OrgSetsTheAddressAndItsLabelGetsTheOldOne) {
    auto outcome =
        Assemble({" NOP", "L:  ORG 10", " NOP", "M: ORG 5", " NOP", " ORG 1FFFH", " NOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(SymbolValue("L"), 1);
    EXPECT_EQ(SymbolValue("M"), 11);
    auto words = ObjectWords(Host.object);
    EXPECT_EQ(words.size(), 4u);
    EXPECT_TRUE(words.count(10) && words.count(5) && words.count(0x1FFF));
}

TEST(Directives, OrgMayUseEarlierSymbols) {
    auto outcome = Assemble({"BASE: EQU 8", " ORG BASE+2", "HERE: NOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(SymbolValue("HERE"), 10);
}

TEST(Directives, EquDefinesAnyValueAndIsListedWithItsLowWord) {
    auto outcome =
        Assemble({"X: EQU 5", "BIG: EQU 12345678H", "NEG: EQU -3", "Y: EQU X+1", " MOVLW Y"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(SymbolValue("X"), 5);
    EXPECT_EQ(SymbolValue("BIG"), 305419896);
    EXPECT_EQ(SymbolValue("Y"), 6);
    EXPECT_EQ(asmcore::FindSymbol("X")->kind, asmcore::SymbolKind::Equ);
    auto lines = SplitLines(Host.listing);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "= 0005                      1  X: EQU 5");
    EXPECT_EQ(lines[1], "= 5678                      2  BIG: EQU 12345678H");
    EXPECT_EQ(lines[2], "= FFFD                      3  NEG: EQU -3");
    EXPECT_EQ(ObjectWords(Host.object)[0], 0x3006u);
}

TEST(Directives, EquIsNotEvaluatedAgainInPassTwo) {
    asmtest::Install({{MainName, {"X: EQU 5"}}});
    ASSERT_TRUE(asmcore::AssemblePass1());
    asmtest::ServedFiles()[MainName] = {"X: EQU UNDEFINED"};
    ASSERT_TRUE(asmcore::AssemblePass2(true, false));
    EXPECT_EQ(SplitLines(Host.listing)[0], "= 0005                      1  X: EQU UNDEFINED");
}

struct DataCase {
    std::string line;
    std::vector<unsigned> words;
};

TEST(Directives, DataWords) {
    const DataCase cases[] = {
        {" DATA 1, 2, 'A'", {0x01, 0x02, 0x41}},
        {" DATA -1", {0xFF}},
        {" DATA -255,255", {0x01, 0xFF}},
        {" DATA 1, 2 ; table", {0x01, 0x02}},
        {" DATA ';', ','", {0x3B, 0x2C}},
        {" DATA LO(1234H),HI(1234H)", {0x34, 0x12}},
        {" DATA (1),(2)", {0x01, 0x02}},
        {" DATA 1,", {0x01}},
        {" DATA", {}},
        {" DATA ; nothing", {}},
    };
    for (const DataCase& c : cases) {
        auto outcome = Assemble({c.line, "AFTER: NOP"});
        ASSERT_TRUE(outcome.pass2) << c.line << ": " << outcome.error;
        auto words = ObjectWords(Host.object);
        ASSERT_EQ(words.size(), c.words.size() + 1) << c.line;
        for (unsigned i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(words[i], c.words[i]) << c.line;
        EXPECT_EQ(SymbolValue("AFTER"), static_cast<std::int32_t>(c.words.size())) << c.line;
    }
}

TEST(Directives, DataFillsALongLine) {
    std::string line = " DATA 0";
    for (int i = 1; i < 125; ++i)
        line += ",1";
    ASSERT_LE(line.size(), 255u);
    auto outcome = Assemble({line, "AFTER: NOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(SymbolValue("AFTER"), 125);
    EXPECT_EQ(SplitLines(Host.listing).size(), 126u); // with the line of AFTER
}

TEST(Directives, IncludePassesTheNameAsWritten) {
    auto outcome = asmtest::AssembleFiles(asmtest::SourceFiles{
        {MainName, {" INCLUDE DEFS.INC ; definitions", " INCLUDE 'q.inc'  ", " INCLUDE"}},
        {"DEFS.INC", {"K: EQU 1"}},
        {"'q.inc'", {}},
        {"", {}},
    });
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(Host.pushedNames,
              (std::vector<std::string>{"DEFS.INC", "'q.inc'", "", "DEFS.INC", "'q.inc'", ""}));
}

TEST(Directives, AMissingIncludeFileFailsOnItsLine) {
    auto outcome = Assemble({" NOP", " NOP", " INCLUDE NONE.INC", " NOP"});
    EXPECT_FALSE(outcome.pass1);
    EXPECT_EQ(outcome.error, "kann Datei \"NONE.INC\" nicht finden");
    EXPECT_EQ(outcome.lineNumber, 3);
}

TEST(Directives, EndStopsReadingAndIsRefusedInIncludeFiles) {
    auto outcome = Assemble({" NOP", " END START", " FOO", " BAR"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(Host.linesRead, 4); // two lines in each pass
    EXPECT_EQ(ObjectWords(Host.object).size(), 1u);
    EXPECT_EQ(SplitLines(Host.listing).back(), "0001                        2   END START");

    outcome = asmtest::AssembleFiles(
        asmtest::SourceFiles{{MainName, {" INCLUDE I", " NOP"}}, {"I", {" NOP", " END"}}});
    EXPECT_FALSE(outcome.pass1);
    EXPECT_EQ(outcome.error, "\"END\" ist in Include-Dateien nicht erlaubt");
    EXPECT_EQ(outcome.lineNumber, 2);
    EXPECT_EQ(outcome.includeDepth, 1);
}

TEST(Directives, TitleIsAcceptedAndIgnored) {
    auto outcome = Assemble({" TITLE Blinker, Version 2 ; x", " TITLE", " NOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(ObjectWords(Host.object).size(), 1u);
}

} // namespace

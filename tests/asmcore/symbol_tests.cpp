#include "asmcore/assembler.h"
#include "asmcore/symbols.h"
#include "tests/asmcore/failing_allocation.h"
#include "tests/asmcore/memory_host.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace asmcore;
using asmtest::Assemble;
using asmtest::Host;
using asmtest::SplitLines;

class Symbols : public ::testing::Test {
protected:
    void SetUp() override {
        asmtest::Install({{asmtest::MainName, {}}});
        ErrorText.clear();
    }
    void TearDown() override { ClearSymbols(); }
};

TEST_F(Symbols, FindSearchesNewestFirstAndComparesExactly) {
    AddSymbol("Loop", SymbolKind::Code, 1);
    AddSymbol("LOOP", SymbolKind::Code, 2);
    AddSymbol("Loop", SymbolKind::Equ, 3);
    const SymbolRecord* found = FindSymbol("Loop");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 3);
    EXPECT_EQ(FindSymbol("LOOP")->value, 2);
    EXPECT_EQ(ErrorText, "");
    EXPECT_EQ(FindSymbol("loop"), nullptr);
    EXPECT_EQ(ErrorText, "Marke nicht gefunden");
    EXPECT_EQ(FindSymbol("Loo"), nullptr);
    EXPECT_EQ(SymbolList->name, "Loop");
    EXPECT_EQ(SymbolList->next->name, "LOOP");
}

TEST_F(Symbols, FindInAnEmptyTableStoresItsMessage) {
    EXPECT_EQ(FindSymbol("A"), nullptr);
    EXPECT_EQ(ErrorText, "Marke nicht gefunden");
}

TEST_F(Symbols, AddWithoutMemoryLeavesTheListUnchanged) {
    AddSymbol("OLD", SymbolKind::Code, 1);
    asmtest::FailNextAllocation();
    EXPECT_FALSE(AddSymbol("NEW", SymbolKind::Code, 2));
    EXPECT_EQ(ErrorText, "Assembler out of RAM");
    EXPECT_EQ(SymbolList->name, "OLD");
    EXPECT_EQ(SymbolList->next, nullptr);
}

TEST_F(Symbols, AddWithoutMemoryForTheIndexLeavesTheTableUnchanged) {
    asmtest::FailNextAllocation(); // the first symbol allocates the index
    EXPECT_FALSE(AddSymbol("FIRST", SymbolKind::Code, 1));
    EXPECT_EQ(ErrorText, "Assembler out of RAM");
    EXPECT_EQ(SymbolList, nullptr);
    EXPECT_EQ(FindSymbol("FIRST"), nullptr);
    ASSERT_TRUE(AddSymbol("FIRST", SymbolKind::Code, 2));
    EXPECT_EQ(FindSymbol("FIRST")->value, 2);
}

TEST_F(Symbols, ManySymbolsAreAllFoundNewestFirst) {
    // Enough names to grow the index several times; every tenth one defined twice.
    constexpr int Count = 5000;
    for (int i = 0; i < Count; ++i)
        ASSERT_TRUE(AddSymbol("S" + std::to_string(i), SymbolKind::Code, i));
    for (int i = 0; i < Count; i += 10)
        ASSERT_TRUE(AddSymbol("S" + std::to_string(i), SymbolKind::Equ, -i));
    for (int i = 0; i < Count; ++i) {
        const SymbolRecord* found = FindSymbol("S" + std::to_string(i));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(found->value, i % 10 == 0 ? -i : i) << i;
    }
    EXPECT_EQ(FindSymbol("S" + std::to_string(Count)), nullptr);
    int records = 0;
    for (const SymbolRecord* record = SymbolList; record != nullptr; record = record->next)
        ++records;
    EXPECT_EQ(records, Count + Count / 10);
    EXPECT_EQ(SymbolList->name, "S4990");
}

TEST_F(Symbols, UnderAFiledNamesHashOnlyThatNameIsFound) {
    // Looked up under the hash of a filed name, a name that differs from it in one byte, at any
    // place and length, or in its length finds nothing.
    for (std::size_t length = 1; length <= 32; ++length) {
        ClearSymbols();
        std::string name;
        for (std::size_t at = 0; at < length; ++at)
            name += static_cast<char>('A' + at % 26);
        ASSERT_TRUE(AddSymbol(name, SymbolKind::Code, 1));
        const std::uint32_t hash = SymbolHash(name);
        ASSERT_NE(LookUpSymbol(name, hash), nullptr) << name;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = name;
            other[at] = static_cast<char>(other[at] | 0x20);
            EXPECT_EQ(LookUpSymbol(other, hash), nullptr) << other;
        }
        EXPECT_EQ(LookUpSymbol(name.substr(1), hash), nullptr) << name;
        EXPECT_EQ(LookUpSymbol(name + "A", hash), nullptr) << name;
    }
}

TEST_F(Symbols, ClearEmptiesTheList) {
    for (int i = 0; i < 1000; ++i)
        AddSymbol("S" + std::to_string(i), SymbolKind::Code, i);
    ClearSymbols();
    EXPECT_EQ(SymbolList, nullptr);
    EXPECT_EQ(FindSymbol("S1"), nullptr);
}

TEST_F(Symbols, ListShowsNewestFirstWithAlignedColumns) {
    AddSymbol("LOOP", SymbolKind::Code, 5);
    AddSymbol("COUNT", SymbolKind::Equ, 12);
    AddSymbol("NEG", SymbolKind::Equ, -3);
    AddSymbol("BIG", SymbolKind::Equ, 305419896);
    AddSymbol("MIN", SymbolKind::Code, -2147483647 - 1);
    WriteSymbolList();
    EXPECT_EQ(Host.listing, "Symbol-Liste:\r\n"
                            "-2147483648 : CODE : MIN\r\n"
                            "305419896 : EQU : BIG\r\n"
                            "      -3 : EQU : NEG\r\n"
                            "      12 : EQU : COUNT\r\n"
                            "       5 : CODE : LOOP\r\n");
}

TEST_F(Symbols, AHostWithMarksGetsTheSameListInPieces) {
    for (int i = 0; i < 3000; ++i)
        AddSymbol("SYMBOL_" + std::to_string(i), i % 3 == 0 ? SymbolKind::Equ : SymbolKind::Code,
                  i * 997 - 100000);
    WriteSymbolList();
    const std::string lineByLine = Host.listing;
    Host.listing.clear();
    const MainSourceMarks kept = SourceMarks;
    SourceMarks.Mark = [] { return std::uint64_t{0}; };
    WriteSymbolList();
    SourceMarks = kept;
    EXPECT_EQ(Host.listing, lineByLine);
    EXPECT_EQ(SplitLines(lineByLine).size(), 3001u);
}

TEST_F(Symbols, ListWithoutSymbolsIsTheHeaderAlone) {
    WriteSymbolList();
    EXPECT_EQ(Host.listing, "Symbol-Liste:\r\n");
}

TEST(SymbolTable, LabelsAndEquFromASource) {
    auto outcome = Assemble(
        {"Loop: NOP", "LOOP: NOP", "K: EQU 5", "START:", "L: + 5", "NOP: NOP", "LO: RETURN"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    Host.listing.clear();
    WriteSymbolList();
    EXPECT_EQ(SplitLines(Host.listing),
              (std::vector<std::string>{"Symbol-Liste:", "       3 : CODE : LO",
                                        "       2 : CODE : NOP", "       2 : CODE : L",
                                        "       2 : CODE : START", "       5 : EQU : K",
                                        "       1 : CODE : LOOP", "       0 : CODE : Loop"}));
}

TEST(SymbolTable, DuplicatesOfEitherKindFailOnTheSecondDefinition) {
    auto outcome = Assemble({"X: EQU 5", "NOP", "X: NOP"});
    EXPECT_FALSE(outcome.pass1);
    EXPECT_EQ(outcome.error, "deklariere Marken nicht zweimal!");
    EXPECT_EQ(outcome.lineNumber, 3);
}

TEST(SymbolTable, AFailedPassOneKeepsTheEarlierSymbols) {
    auto outcome = Assemble({"A: NOP", "B: NOP", "C: FOO", "D: NOP"});
    EXPECT_FALSE(outcome.pass1);
    EXPECT_EQ(outcome.error, "illegale Operation");
    ASSERT_NE(FindSymbol("B"), nullptr);
    EXPECT_NE(FindSymbol("A"), nullptr);
    EXPECT_EQ(FindSymbol("C"), nullptr);
    EXPECT_EQ(FindSymbol("D"), nullptr);
}

TEST(SymbolTable, EachPassOneStartsEmpty) {
    asmtest::Install({{asmtest::MainName, {"A: NOP"}}});
    ASSERT_TRUE(AssemblePass1());
    asmtest::ServedFiles()[asmtest::MainName] = {"B: NOP", " GOTO A"};
    ASSERT_TRUE(AssemblePass1());
    ASSERT_NE(SymbolList, nullptr);
    EXPECT_EQ(SymbolList->name, "B");
    EXPECT_EQ(SymbolList->next, nullptr);
    EXPECT_FALSE(AssemblePass2(false, false));
    EXPECT_EQ(ErrorText, "unbekannter Bezeichner");
}

} // namespace

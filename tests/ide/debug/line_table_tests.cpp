// Addresses to source lines and back, as an assembly with an include file and ORG leaves them.
#include "ide/debug/line_table.h"

#include <gtest/gtest.h>

namespace {

using ide::LineTable;
using ide::SourceLine;
using platform::EditorFileName;

TEST(LineTable, MapsAddressesToLinesOfTheMainSourceAndItsIncludeFile) {
    LineTable table({{0, 1, "main.pic", 3},
                     {1, 2, "defs.inc", 5}, // a DATA line of two words
                     {3, 1, "main.pic", 4},
                     {0x10, 1, "main.pic", 7}});
    std::string main = EditorFileName("main.pic"), defs = EditorFileName("defs.inc");
    EXPECT_EQ(table.LineOf(0), (SourceLine{main, 2}));
    EXPECT_EQ(table.LineOf(1), (SourceLine{defs, 4}));
    EXPECT_EQ(table.LineOf(2), (SourceLine{defs, 4}));
    EXPECT_EQ(table.LineOf(3), (SourceLine{main, 3}));
    EXPECT_FALSE(table.LineOf(4));
    EXPECT_EQ(table.LineOf(0x10), (SourceLine{main, 6}));
    EXPECT_EQ(table.AddressOf({defs, 4}), 1);
    EXPECT_EQ(table.AddressOf({main, 6}), 0x10);
    EXPECT_FALSE(table.AddressOf({main, 4}));
    EXPECT_FALSE(table.AddressOf({EditorFileName("other.pic"), 2}));
    EXPECT_EQ(table.FileNames(), (std::vector<std::string>{main, defs}));
}

TEST(LineTable, ALaterLinePlacingTheSameAddressWins) {
    LineTable table({{4, 1, "a.pic", 1}, {4, 1, "a.pic", 9}});
    EXPECT_EQ(table.LineOf(4), (SourceLine{EditorFileName("a.pic"), 8}));
    EXPECT_FALSE(table.AddressOf({EditorFileName("a.pic"), 0}));
}

} // namespace

#include "asmcore/assembler.h"
#include "asmcore/listing_writer.h"
#include "asmcore/object_writer.h"
#include "tests/asmcore/memory_host.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using asmtest::Assemble;
using asmtest::Host;
using asmtest::MainName;
using asmtest::SplitLines;
using Lines = std::vector<std::string>;

const std::string EndRecord = ":00000001FF";

TEST(ObjectOutput, OnlyTheEndRecordWithoutCode) {
    for (const Lines& source : {Lines{}, Lines{"; comment", "", "X: EQU 1", " ORG 10H", " END"}}) {
        auto outcome = Assemble(source);
        ASSERT_TRUE(outcome.pass2) << outcome.error;
        EXPECT_EQ(Host.object, EndRecord + "\r\n");
    }
}

TEST(ObjectOutput, Records) {
    struct Case {
        Lines source;
        Lines records;
    };
    const Case cases[] = {
        {{" ORG 0", " MOVLW 5", " GOTO 0"}, {":04000000053000289F", EndRecord}},
        {{" ORG 5", " NOP"}, {":02000A000000F4", EndRecord}},
        {{" ORG 10H", " NOP"}, {":020020000000DE", EndRecord}},
        // Nine words: sixteen bytes, then two in a record of their own.
        {Lines(9, " NOP"),
         {":10000000" + std::string(32, '0') + "F0", ":020010000000EE", EndRecord}},
        // A jump in the address ends the record; a lower address comes later in the file.
        {{" ORG 10H", " MOVLW 1", " ORG 0", " MOVLW 2"},
         {":020020000130AD", ":020000000230CC", EndRecord}},
        // Eight words after an odd start: the record breaks after sixteen bytes wherever it began.
        {{" ORG 1", " DATA 1,2,3,4,5,6,7,8,9"},
         {":1000020001000200030004000500060007000800CA", ":020012000900E3", EndRecord}},
    };
    for (const Case& c : cases) {
        auto outcome = Assemble(c.source);
        ASSERT_TRUE(outcome.pass2) << outcome.error;
        EXPECT_EQ(SplitLines(Host.object), c.records) << c.source.back();
    }
}

TEST(ObjectOutput, AFailedPassTwoLeavesOnlyTheRecordsWrittenBeforeIt) {
    Lines source(9, " NOP");
    source.push_back(" MOVLW 300");
    auto outcome = Assemble(source);
    EXPECT_TRUE(outcome.pass1);
    EXPECT_FALSE(outcome.pass2);
    EXPECT_EQ(outcome.lineNumber, 10);
    EXPECT_EQ(Host.object, ":10000000" + std::string(32, '0') + "F0\r\n");
    EXPECT_EQ(SplitLines(Host.listing).size(), 9u); // the failing line is not listed
}

TEST(Listing, LineFormats) {
    auto outcome = Assemble(
        {"START: MOVLW 5", "X: EQU 5", "; Test", "", "LABEL:", " ORG 20H", "  DATA 1,2,3", " END"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(SplitLines(Host.listing), (Lines{
                                            "0000 11 0000 0000 0101      1  START: MOVLW 5",
                                            "= 0005                      2  X: EQU 5",
                                            "                            3  ; Test",
                                            "                            4  ",
                                            "0001                        5  LABEL:",
                                            "0020                        6   ORG 20H",
                                            "0020 00 0000 0000 0001      7    DATA 1,2,3",
                                            "0021 00 0000 0000 0010",
                                            "0022 00 0000 0000 0011",
                                            "0023                        8   END",
                                        }));
}

// A host sees every listing line, symbol line and record in a call of its own.
TEST(Listing, EachLineAndRecordIsOneCallOfItsHook) {
    auto outcome = Assemble({"START: MOVLW 5", " DATA 1,2,3", "X: EQU 5", "; Test", " NOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    asmcore::WriteSymbolList();
    EXPECT_EQ(Host.listingWrites, SplitLines(Host.listing).size());
    EXPECT_EQ(Host.listingWrites, 5u + 2u + 1u + 2u);
    EXPECT_EQ(Host.objectWrites, SplitLines(Host.object).size());
}

TEST(Listing, LongLinesAreListedWhole) {
    std::string text = " NOP ;" + std::string(249, 'c');
    ASSERT_EQ(text.size(), 255u);
    auto outcome = Assemble({text});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(Host.listing, "0000 00 0000 0000 0000      1  " + text + "\r\n");
}

TEST(Listing, LineNumberField) {
    EXPECT_EQ(asmcore::LineNumberField(1, 0), "      1");
    EXPECT_EQ(asmcore::LineNumberField(12, 1), "+    12");
    EXPECT_EQ(asmcore::LineNumberField(32767, 3), "+ 32767");
    EXPECT_EQ(asmcore::LineNumberField(-32768, 0), " -32768");
    // Every count of digits, with noughts where they may go astray.
    EXPECT_EQ(asmcore::LineNumberField(0, 0), "      0");
    EXPECT_EQ(asmcore::LineNumberField(10, 0), "     10");
    EXPECT_EQ(asmcore::LineNumberField(100, 2), "+   100");
    EXPECT_EQ(asmcore::LineNumberField(1000, 0), "   1000");
    EXPECT_EQ(asmcore::LineNumberField(10009, 0), "  10009");
    EXPECT_EQ(asmcore::LineNumberField(-5, 0), "     -5");
    EXPECT_EQ(asmcore::LineNumberField(-100, 1), "+  -100");
}

TEST(Listing, LineNumbersWrapAsSignedSixteenBitsAfterLine32767) {
    std::vector<std::string> source(32767, "; x");
    source.insert(source.end(), {" NOP", " NOP"}); // lines 32768 and 32769
    auto outcome = Assemble(source);
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    Lines listed = SplitLines(Host.listing);
    ASSERT_EQ(listed.size(), 32769u);
    EXPECT_EQ(listed[32766], "                        32767  ; x");
    EXPECT_EQ(listed[32767], "0000 00 0000 0000 0000 -32768   NOP");
    EXPECT_EQ(listed[32768], "0001 00 0000 0000 0000 -32767   NOP");
}

TEST(Listing, IncludeLinesCarryAPlusAndTheIncludeLineItsOwnNumber) {
    auto outcome = asmtest::AssembleFiles(asmtest::SourceFiles{
        {MainName, {" NOP", " INCLUDE DEFS", " NOP"}},
        {"DEFS", {"K: EQU 3", " MOVLW K"}},
    });
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    EXPECT_EQ(SplitLines(Host.listing), (Lines{
                                            "0000 00 0000 0000 0000      1   NOP",
                                            "0001                        2   INCLUDE DEFS",
                                            "= 0003                +     1  K: EQU 3",
                                            "0001 11 0000 0000 0011+     2   MOVLW K",
                                            "0002 00 0000 0000 0000      3   NOP",
                                        }));
}

TEST(Listing, EachOutputMayRunAlone) {
    Lines source = {" MOVLW 1"};
    auto listingOnly =
        asmtest::AssembleFiles(asmtest::SourceFiles{{MainName, source}}, true, false);
    ASSERT_TRUE(listingOnly.pass2);
    EXPECT_EQ(Host.object, "");
    EXPECT_EQ(SplitLines(Host.listing).size(), 1u);
    auto objectOnly = asmtest::AssembleFiles(asmtest::SourceFiles{{MainName, source}}, false, true);
    ASSERT_TRUE(objectOnly.pass2);
    EXPECT_EQ(Host.listing, "");
    EXPECT_EQ(SplitLines(Host.object), (Lines{":020000000130CD", EndRecord}));
}

} // namespace

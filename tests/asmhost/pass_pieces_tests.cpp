// The passes in pieces on worker threads give the outputs and the report of the passes line by
// line.
#include "asmcore/assembler.h"
#include "asmcore/pass_pieces.h"
#include "asmhost/text_file_host.h"
#include "tests/support/run_program.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

struct RunResult {
    bool Pass1 = false;
    bool Pass2 = false;
    std::string Hex;
    std::string Listing;
    std::string Error;
    std::string LineText;
    int LineNumber = 0;
    int LineColumn = 0;
    int IncludeDepth = 0;
    bool operator==(const RunResult&) const = default;
};

void PrintTo(const RunResult& run, std::ostream* out) {
    *out << "pass1 " << run.Pass1 << " pass2 " << run.Pass2 << " error \"" << run.Error
         << "\" line " << run.LineNumber << " column " << run.LineColumn << " depth "
         << run.IncludeDepth << " text \"" << run.LineText << "\", " << run.Listing.size()
         << " listing bytes";
}

class PassPiecesTest : public testing::Test {
protected:
    void SetUp() override { work_ = test_support::FreshDirectory("pass_pieces"); }
    void TearDown() override {
        asmcore::PassPieceSettings = {};
        fs::remove_all(work_);
    }

    // Both passes on work_/MAIN.PIC as telmur runs them; pieces of 97 bytes in pass 1 and of
    // 7 lines in pass 2 on workers_ workers, or none. Between the passes, changedSource may
    // rewrite the source.
    RunResult Assemble(bool inPieces, const std::string& changedSource = "") {
        asmcore::PassPieceSettings = inPieces ? asmcore::PieceSettings{7, 97, workers_, 1}
                                              : asmcore::PieceSettings{0, 0, 0, 0};
        asmhost::AssemblyNames names = asmhost::DeriveAssemblyNames((work_ / "MAIN").string());
        fs::remove(names.ObjectName);
        fs::remove(names.ListingName);
        asmcore::InitCore();
        EXPECT_EQ(asmhost::StartRun(names.SourceName, asmhost::FailurePolicy::Throw),
                  asmhost::SourceOpen::Opened);
        asmhost::InstallHooks();
        RunResult run;
        run.Pass1 = asmcore::AssemblePass1();
        pass1Pieces_ = asmcore::PiecesTaken;
        asmcore::PiecesTaken = 0;
        if (!changedSource.empty()) WriteFileBytes(names.SourceName, changedSource);
        if (run.Pass1) {
            asmhost::CreateObjectFile(names.ObjectName);
            asmhost::CreateListingFile(names.ListingName);
            run.Pass2 = asmcore::AssemblePass2(true, true);
            asmhost::CloseOutputFiles();
            run.Hex = ReadFileBytes(names.ObjectName);
            run.Listing = ReadFileBytes(names.ListingName);
        }
        run.Error = asmcore::ErrorText;
        run.LineText = asmcore::LineText;
        run.LineNumber = asmcore::LineNumber;
        run.LineColumn = asmcore::LineColumn;
        run.IncludeDepth = asmcore::IncludeDepth;
        asmhost::CloseSources();
        return run;
    }

    // The same run line by line and in pieces: the run, and the pieces its pass 2 took.
    std::pair<RunResult, std::size_t> ExpectSameInPieces(const std::string& source,
                                                         const std::string& changed = "") {
        WriteFileBytes(work_ / "MAIN.PIC", source);
        RunResult byLines = Assemble(false, changed);
        WriteFileBytes(work_ / "MAIN.PIC", source);
        RunResult inPieces = Assemble(true, changed);
        EXPECT_EQ(inPieces, byLines);
        return {byLines, asmcore::PiecesTaken};
    }

    fs::path work_;
    unsigned workers_ = 3;
    std::size_t pass1Pieces_ = 0;
};

// Modules of EQUs of numbers and of symbols, labels, forward and backward jumps, HI()/LO(), SKIP,
// several-word DATA lines, blank and comment lines, an ORG in between. Names are told apart by
// prefix.
std::string Program(int modules, const std::string& prefix = "A") {
    std::string text = "; many modules\r\n" + prefix + "STATUS: EQU 3\r\n";
    for (int m = 0; m < modules; ++m) {
        std::string n = prefix + std::to_string(m);
        text += "COUNT" + n + ": EQU 20H+" + std::to_string(m % 16) + "\r\n";
        text += "NEXT" + n + ": EQU COUNT" + n + "+HI(1FFH)\r\n";
        text += "M" + n + ":  MOVLW HI(TAB" + n + ")\r\n";
        text += "        MOVWF COUNT" + n + "\r\n\r\n";
        text += "L" + n + ":  DECFSZ COUNT" + n + ",F\r\n";
        text += "        GOTO L" + n + "   ; back\r\n";
        text += "        SKIP NZ\r\n";
        text += "        CALL M" + prefix + std::to_string(m + 1 < modules ? m + 1 : 0) + "\r\n";
        text += "TAB" + n + ": DATA 1,2,'A'," + std::to_string(m) + ",LO(M" + n + ")\r\n";
        if (m == modules / 2) text += "        ORG 300H+" + prefix + "STATUS\r\n";
    }
    return text;
}

TEST_F(PassPiecesTest, ManyPiecesGiveTheSameOutputs) {
    auto [run, taken] = ExpectSameInPieces(Program(30) + "        END\r\n");
    EXPECT_TRUE(run.Pass2);
    EXPECT_GT(pass1Pieces_, 20u);
    EXPECT_GT(taken, 20u);
}

// With one worker, pass 2's main thread assembles most pieces itself while it would wait: an
// END and an error among them too.
TEST_F(PassPiecesTest, PiecesTheMainThreadAssemblesItself) {
    workers_ = 1;
    for (const std::string& tail :
         {" END\r\n" + Program(4, "B"), "  GOTO NOWHERE\r\n" + Program(3, "B"), std::string()}) {
        auto [run, taken] = ExpectSameInPieces(Program(20) + tail);
        EXPECT_GT(taken, 10u);
    }
}

TEST_F(PassPiecesTest, AnErrorInALaterPieceIsReportedAsLineByLine) {
    auto [run, taken] = ExpectSameInPieces(Program(12) + "  GOTO NOWHERE\r\n" + Program(3, "B"));
    EXPECT_FALSE(run.Pass2);
    EXPECT_EQ(run.LineText, "  GOTO NOWHERE");
    EXPECT_GT(taken, 5u);
}

TEST_F(PassPiecesTest, EndBeforeTheEndStopsWhereLineByLineStops) {
    std::string source = Program(10) + " END\r\n" + Program(10, "B") + " @@@ not assembled\r\n";
    auto [run, taken] = ExpectSameInPieces(source);
    EXPECT_TRUE(run.Pass2);
    EXPECT_GT(taken, 5u);
}

TEST_F(PassPiecesTest, AnIncludeIsAssembledLineByLineAndPiecesAfterItAreTaken) {
    WriteFileBytes(work_ / "PART.INC", "PARTVAL: EQU 7\r\n  MOVLW PARTVAL\r\n  NOP\r\n");
    std::string source = Program(6) + "  INCLUDE PART.INC\r\n" + Program(6, "B");
    auto [run, taken] = ExpectSameInPieces(source);
    EXPECT_TRUE(run.Pass2);
    EXPECT_GT(taken, 5u);
}

TEST_F(PassPiecesTest, ASourceChangedBetweenThePassesIsReadLineByLine) {
    std::string source = Program(8);
    std::string changed = source;
    changed.replace(changed.find("DATA 1,2"), 8, "DATA 9,9");
    auto [run, taken] = ExpectSameInPieces(source, changed);
    EXPECT_TRUE(run.Pass2);
    EXPECT_EQ(taken, 0u);
}

// Line numbers wrap past 32767: pieces are found by the lines read, not by their numbers.
TEST_F(PassPiecesTest, LineNumbersThatWrapRound) {
    std::string source = Program(4);
    for (int i = 0; i < 34000; ++i)
        source += i % 1000 == 0 ? "X" + std::to_string(i) + ": NOP\r\n" : "; comment\r\n";
    source += "  GOTO X33000\r\n  GOTO MISSING\r\n";
    auto [run, taken] = ExpectSameInPieces(source);
    EXPECT_EQ(run.LineNumber, 2 + 4 * 10 + 1 + 34000 + 2 - 65536);
    EXPECT_GT(taken, 4000u);
}

// Pass 1's errors in a later piece: a label defined twice, an EQU of a symbol not yet defined,
// words past the program memory; and the lines before them, in their own line ends.
TEST_F(PassPiecesTest, Pass1ErrorsInALaterPieceAreReportedAsLineByLine) {
    std::string data = "  DATA 1";
    for (int i = 0; i < 99; ++i)
        data += ",1";
    std::string manyWords;
    for (int i = 0; i < 90; ++i)
        manyWords += data + "\r\n";
    for (const std::string& tail : {std::string("MA3: NOP\r\n"),
                                    std::string("AFAR: EQU LATER\r\nLATER: NOP\r\n"), manyWords}) {
        auto [run, taken] = ExpectSameInPieces(Program(12) + "\n\r ; lone ends\r" + tail);
        EXPECT_FALSE(run.Pass1);
        EXPECT_GT(pass1Pieces_, 5u);
    }
}

// EQUs of a symbol and a number, which pass 1's pieces take without the line, and those it
// leaves to the main thread: two symbols, HI() or LO() of a symbol, a symbol not yet defined,
// the label's own name, a value past 16 bits.
TEST_F(PassPiecesTest, EqusOfSymbolsHaveTheValuesOfLineByLine) {
    std::string source = "BASE: EQU 7FFFFFF0H\r\nLOW: EQU 0CH\r\n";
    for (int i = 0; i < 40; ++i) {
        std::string n = std::to_string(i);
        source += "A" + n + ": EQU LOW+" + n + "\r\nB" + n + ": EQU " + n + "-A" + n +
                  "  ; less\r\nC" + n + ":EQU -LOW-2\r\nD" + n + ": EQU BASE + 120H\r\nE" + n +
                  ": EQU A" + n + "+B" + n + "\r\nF" + n + ": EQU LO(A" + n + ")+HI(D" + n +
                  ")\r\nG" + n + ": EQU LO(D" + n + ")-1\r\nT" + n + ": MOVLW C" + n +
                  "\r\n        ADDLW F" + n + "+E" + n + "\r\n";
    }
    for (const std::string& tail : {std::string(""), std::string("SELF: EQU SELF+1\r\n"),
                                    std::string("EARLY: EQU LATE-1\r\nLATE: NOP\r\n")}) {
        auto [run, taken] = ExpectSameInPieces(source + tail);
        EXPECT_EQ(run.Pass2, tail.empty()) << run.Error << " in " << run.LineText;
        EXPECT_GT(pass1Pieces_, 20u);
    }
}

// Lines longer than a line holds and than a piece, a Ctrl-Z that ends the source early.
TEST_F(PassPiecesTest, LongLinesAndACtrlZ) {
    std::string longLine = "LONG: NOP ;" + std::string(400, 'x') + "\r\n";
    std::string source = Program(6) + longLine + Program(6, "B") + " GOTO LONG\r\n";
    auto [run, taken] = ExpectSameInPieces(source + "\x1A @@@ after the end\r\n");
    EXPECT_TRUE(run.Pass2);
    EXPECT_GT(pass1Pieces_, 5u);
}

} // namespace

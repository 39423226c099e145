// The host's reading of the source files as the core sees it.
#include "asmcore/assembler.h"
#include "asmhost/text_file_host.h"
#include "tests/support/run_program.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using test_support::WriteFileBytes;

struct FailingLineCase {
    std::string main;
    std::string include; // INC.PIC beside it
    std::string line;    // the line pass 1 fails on
    int depth;
};

// The core's line stands in the bytes the host read; once the sources are closed and those
// bytes are gone, the failing line is still there for the report.
TEST(TextFileHost, TheFailingLineOutlastsTheSources) {
    fs::path work = test_support::FreshDirectory("text_file_host");
    const FailingLineCase cases[] = {
        {"  NOP\r\n  BOGUS 1\r\n  NOP\r\n", "", "  BOGUS 1", 0},
        {"  NOP\r\n  INCLUDE INC.PIC\r\n  NOP\r\n", "X: EQU 1\r\n  BOGUS 2\r\n", "  BOGUS 2", 1},
    };
    for (const FailingLineCase& c : cases) {
        WriteFileBytes(work / "MAIN.PIC", c.main);
        WriteFileBytes(work / "INC.PIC", c.include);
        asmcore::InitCore();
        ASSERT_EQ(asmhost::StartRun((work / "MAIN.PIC").string(), asmhost::FailurePolicy::Throw),
                  asmhost::SourceOpen::Opened);
        asmhost::InstallHooks();
        bool passed = asmcore::AssemblePass1();
        asmhost::CloseSources();
        EXPECT_FALSE(passed) << c.line;
        EXPECT_EQ(asmcore::IncludeDepth, c.depth) << c.line;
        EXPECT_EQ(asmcore::LineText, c.line);
    }
    fs::remove_all(work);
}

} // namespace

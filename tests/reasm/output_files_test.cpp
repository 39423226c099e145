#include "common/run_time_error.h"
#include "reasm/output_files.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(WriteOutputFiles, ReportsAFailureToItsCaller) {
    fs::path dir = fs::path(testing::TempDir()) / ("output_test_" + std::to_string(getpid()));
    fs::create_directories(dir / "prog.RAX");
    reasm::ProgramMemory memory;
    try {
        reasm::WriteOutputFiles(memory, (dir / "prog.RAX").string(), (dir / "prog.RBX").string());
        ADD_FAILURE() << "no failure reported";
    } catch (const common::IoFailure& failure) {
        EXPECT_EQ(failure.ErrorNumber, EISDIR);
        EXPECT_EQ(failure.FileName, (dir / "prog.RAX").string());
    }
    EXPECT_FALSE(fs::exists(dir / "prog.RBX"));
    fs::remove_all(dir);
}

} // namespace

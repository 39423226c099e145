#include "asmhost/buffered_output.h"
#include "tests/support/run_program.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using asmhost::BufferedOutput;
using test_support::ReadFileBytes;

class BufferedOutputTest : public testing::Test {
protected:
    void SetUp() override { work_ = test_support::FreshDirectory("buffered_output"); }
    void TearDown() override { fs::remove_all(work_); }
    std::string PathOf(const char* name) const { return (work_ / name).string(); }

    fs::path work_;
};

// Many short lines, then a piece larger than the collecting room, then a short tail: the
// file holds them in order, whole.
TEST_F(BufferedOutputTest, KeepsTheBytesAndTheirOrderAcrossPieces) {
    std::string expected;
    BufferedOutput out;
    ASSERT_TRUE(out.Create(PathOf("big.PRN")));
    for (int i = 0; i < 40000; ++i) {
        std::string line = "line " + std::to_string(i) + "\r\n";
        ASSERT_TRUE(out.Write(line));
        expected += line;
    }
    std::string large(700000, 'x');
    ASSERT_TRUE(out.Write(large));
    ASSERT_TRUE(out.Write(":00000001FF\r\n"));
    expected += large + ":00000001FF\r\n";
    ASSERT_TRUE(out.Close());
    EXPECT_EQ(ReadFileBytes(work_ / "big.PRN"), expected);
}

// What is still collected when the file is left open reaches it all the same.
TEST_F(BufferedOutputTest, HandsOverTheRestWhenLeftOpen) {
    {
        BufferedOutput out;
        ASSERT_TRUE(out.Create(PathOf("left.HEX")));
        ASSERT_TRUE(out.Write(":00000001FF\r\n"));
    }
    EXPECT_EQ(ReadFileBytes(work_ / "left.HEX"), ":00000001FF\r\n");
}

TEST_F(BufferedOutputTest, ReportsFailuresToItsCaller) {
    BufferedOutput out;
    EXPECT_FALSE(out.Write("never created\r\n"));
    EXPECT_TRUE(out.Close());

    fs::create_directory(work_ / "folder.HEX");
    EXPECT_FALSE(out.Create(PathOf("folder.HEX")));
    EXPECT_EQ(out.Error(), EISDIR);

    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(out.Create("/dev/full"));
    bool written = true;
    for (int i = 0; i < 1000 && written; ++i)
        written = out.Write(std::string(1000, 'x'));
    EXPECT_FALSE(written && out.Close());
    EXPECT_EQ(out.Error(), ENOSPC);
    EXPECT_EQ(out.Name(), "/dev/full");
}

} // namespace

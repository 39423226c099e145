#include "asmhost/buffered_output.h"
#include "tests/support/run_program.h"
#include "tests/support/small_tmpfs.h"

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

// A file that is there is written over and ends where the new text ends: after a close,
// when left open, and when the disk runs full on the way.
TEST_F(BufferedOutputTest, ALongerFileThatIsThereIsReplacedWhole) {
    const std::string old(100000, 'o');
    for (bool close : {true, false}) {
        test_support::WriteFileBytes(work_ / "old.PRN", old);
        {
            BufferedOutput out;
            ASSERT_TRUE(out.Create(PathOf("old.PRN")));
            ASSERT_TRUE(out.Write("new\r\n"));
            if (close) {
                ASSERT_TRUE(out.Close());
            }
        }
        EXPECT_EQ(ReadFileBytes(work_ / "old.PRN"), "new\r\n") << "close " << close;
    }

    fs::create_directory(work_ / "disk");
    test_support::SmallTmpfs disk(work_ / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    test_support::WriteFileBytes(work_ / "disk/full.PRN", std::string(8192, 'o'));
    disk.Fill(work_ / "disk/FILLER");
    BufferedOutput out;
    ASSERT_TRUE(out.Create(PathOf("disk/full.PRN")));
    std::string text;
    for (int i = 0; text.size() < 100000; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    bool written = out.Write(text);
    EXPECT_FALSE(written && out.Close());
    EXPECT_EQ(out.Error(), ENOSPC);
    out.Close();
    std::string left = ReadFileBytes(work_ / "disk/full.PRN");
    EXPECT_GE(left.size(), 8192u);
    EXPECT_LT(left.size(), text.size());
    EXPECT_EQ(left, text.substr(0, left.size()));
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

#include "common/version.h"
#include "tests/support/run_program.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

constexpr std::size_t ImageSize = 24576;

class QuendoTest : public testing::Test {
protected:
    void SetUp() override {
        dir = test_support::FreshDirectory(
            testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(dir); }

    test_support::ProgramResult Quendo(const std::vector<std::string>& args,
                                       const std::string& input = "") {
        return test_support::RunProgram(QUENDO_PATH, args, dir, input);
    }

    // The image expected from the given bytes, all others 0xFF.
    static std::string Image(std::initializer_list<std::pair<std::size_t, std::string>> runs) {
        std::string image(ImageSize, '\xFF');
        for (const auto& [address, bytes] : runs)
            image.replace(address, bytes.size(), bytes);
        return image;
    }

    fs::path dir;
};

TEST_F(QuendoTest, ReassemblesASingleWord) {
    WriteFileBytes(dir / "prog.HEX", ":020000000528D1\r\n:00000001FF\r\n");
    auto result = Quendo({"prog.HEX"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Stdout, "..fertig\r\n");
    EXPECT_EQ(result.Stderr, "");
    EXPECT_EQ(ReadFileBytes(dir / "prog.RAX"), "                          1\r\n"
                                               "0000                      2     ORG    0\r\n"
                                               "0000 10 1000 0000 0101    3     GOTO   0005H\r\n");
    EXPECT_EQ(ReadFileBytes(dir / "prog.RBX"), Image({{0, "\x05\x28"}}));
}

TEST_F(QuendoTest, StartsAnOrgBlockAfterEachGap) {
    // The record of word 10H comes first; word 11H gets its low byte only.
    WriteFileBytes(dir / "gap.HEX", ":0300200065000573\r\n"
                                    ":04000000053083063E\r\n"
                                    ":020006000318DD\r\n"
                                    ":00000001FF\r\n");
    auto result = Quendo({"gap.HEX"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Stdout, "..fertig\r\n");
    EXPECT_EQ(ReadFileBytes(dir / "gap.RAX"), "                          1\r\n"
                                              "0000                      2     ORG    0\r\n"
                                              "0000 11 0000 0000 0101    3     MOVLW  05H\r\n"
                                              "0001 00 0110 1000 0011    4     XORWF  03H, F\r\n"
                                              "                          5\r\n"
                                              "0003                      6     ORG    3\r\n"
                                              "0003 01 1000 0000 0011    7     SKIP   NC\r\n"
                                              "                          8\r\n"
                                              "0010                      9     ORG    16\r\n"
                                              "0010 00 0000 0110 0101   10     TRIS   05\r\n"
                                              "0011 11 1111 0000 0101   11     ADDLW  05H\r\n");
    EXPECT_EQ(
        ReadFileBytes(dir / "gap.RBX"),
        Image({{0, "\x05\x30\x83\x06"}, {6, "\x03\x18"}, {0x20, std::string("\x65\x00\x05", 3)}}));
}

TEST_F(QuendoTest, WritesAnEmptyReassemblyForAnEmptyImage) {
    WriteFileBytes(dir / "empty.HEX", ":00000001FF\r\n");
    auto result = Quendo({"empty.HEX"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Stdout, "..fertig\r\n");
    ASSERT_TRUE(fs::exists(dir / "empty.RAX"));
    EXPECT_EQ(ReadFileBytes(dir / "empty.RAX"), "");
    EXPECT_EQ(ReadFileBytes(dir / "empty.RBX"), Image({}));
}

TEST_F(QuendoTest, DerivesTheFileNames) {
    struct NameCase {
        std::string Argument, HexFile, Outputs;
    };
    const NameCase cases[] = {
        {"prog", "prog.OBJ", "prog"},
        {"prog.", "prog.OBJ", "prog"},
        {"Prog.hex", "Prog.hex", "Prog"},
        {"my.prog.hex", "my.prog.hex", "my"},
        {"sub/trafficlight.HEX", "sub/trafficlight.HEX", "sub/trafficlight"},
    };
    fs::create_directories(dir / "sub");
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Argument);
        WriteFileBytes(dir / c.HexFile, ":0100000011\r\n");
        auto result = Quendo({c.Argument, "ignored"});
        EXPECT_EQ(result.Status, 0);
        EXPECT_EQ(ReadFileBytes(dir / (c.Outputs + ".RBX")).substr(0, 2), "\x11\xFF");
        EXPECT_TRUE(fs::exists(dir / (c.Outputs + ".RAX")));
        fs::remove(dir / c.HexFile);
    }
}

TEST_F(QuendoTest, PromptsForTheName) {
    WriteFileBytes(dir / "prog.HEX", ":00000001FF\r\n");
    auto result = Quendo({}, "prog.HEX\n");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Stdout, "Name PIC-HEX-Datei : ..fertig\r\n");
    EXPECT_TRUE(fs::exists(dir / "prog.RBX"));
}

TEST_F(QuendoTest, ShowsTheUsageForAnEmptyAnswer) {
    auto result = Quendo({}, "\r\n");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Stdout,
              "Name PIC-HEX-Datei : PIC-16C71 Reassembler\r\nusage:  QUENDO Hexdatei\r\n");
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(QuendoTest, ReportsAMissingFile) {
    auto result = Quendo({"missing"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Stdout, "Datei missing.OBJ nicht gefunden\r\n");
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(QuendoTest, EndsWith99OnAHexErrorAndLeavesTheOutputsAlone) {
    struct ErrorCase {
        std::string Hex, Stdout;
    };
    const ErrorCase cases[] = {
        {":0100000011\r\nxyz\r\n:00000001FF\r\n", "\r\nxyz\r\nkein \":\"\r\n"},
        {":01\r\n", "\r\n:01\r\nZeilenende zu fr\xC3\xBCh\r\n"},
        {":014FFF00AB\r\n", "\r\n:014FFF00AB\r\nAdr au\xC3\x9F"
                            "er Bereich\r\n"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.Hex);
        WriteFileBytes(dir / "bad.HEX", c.Hex);
        WriteFileBytes(dir / "bad.RAX", "old text");
        auto result = Quendo({"bad.HEX"});
        EXPECT_EQ(result.Status, 99);
        EXPECT_EQ(result.Stdout, c.Stdout);
        EXPECT_EQ(ReadFileBytes(dir / "bad.RAX"), "old text");
        EXPECT_FALSE(fs::exists(dir / "bad.RBX"));
    }
}

TEST_F(QuendoTest, EndsWithTheRunTimeErrorWhenAnOutputCannotBeCreated) {
    WriteFileBytes(dir / "prog.HEX", ":00000001FF\r\n");
    fs::create_directory(dir / "prog.RAX");
    auto result = Quendo({"prog.HEX"});
    EXPECT_EQ(result.Status, 21); // EISDIR
    EXPECT_EQ(result.Stdout, "");
    EXPECT_EQ(result.Stderr, "Runtime error 21: prog.RAX: Is a directory\r\n");
    EXPECT_FALSE(fs::exists(dir / "prog.RBX"));
}

TEST_F(QuendoTest, EndsWithTheRunTimeErrorWhenTheHexFileCannotBeRead) {
    fs::create_directory(dir / "prog.OBJ");
    auto result = Quendo({"prog"});
    EXPECT_EQ(result.Status, 21); // EISDIR
    EXPECT_EQ(result.Stderr, "Runtime error 21: prog.OBJ: Is a directory\r\n");
    EXPECT_FALSE(fs::exists(dir / "prog.RAX"));
}

TEST_F(QuendoTest, AHexFileThatMayNotBeReadIsARunTimeErrorNotAMissingFile) {
    if (!test_support::UnprivilegedRunner::Available()) GTEST_SKIP() << "root without setpriv";
    WriteFileBytes(dir / "prog.HEX", ":00000001FF\r\n");
    fs::permissions(dir / "prog.HEX", fs::perms::none);
    auto result = test_support::UnprivilegedRunner::Run(QUENDO_PATH, {"prog.HEX"}, dir);
    EXPECT_EQ(result.Status, 13);
    EXPECT_EQ(result.Stdout, "");
    EXPECT_EQ(result.Stderr, "Runtime error 13: prog.HEX: Permission denied\r\n");
    EXPECT_FALSE(fs::exists(dir / "prog.RAX"));
}

TEST_F(QuendoTest, AFifoIsNotReadAsAHexFile) {
    ASSERT_EQ(mkfifo((dir / "pipe.HEX").c_str(), 0600), 0);
    auto result = Quendo({"pipe.HEX"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Stdout, "Datei pipe.HEX nicht gefunden\r\n");
}

// Exactly "--help" and "--version" are options; any other first parameter is a file name.
TEST_F(QuendoTest, HelpAndVersionAndOtherDashedNames) {
    struct Case {
        const char* Arg;
        int Status;
        std::string FirstLine;
        std::string AlsoPrinted;
    } cases[] = {
        {"--help", 0, "PIC-16C71 Reassembler", "\r\nusage:  quendo [Hexdatei]\r\n"},
        {"--version", 0, "quendo " + std::string(common::ToolSetVersion),
         "\r\nPIC-16C71 Reassembler\r\n"},
        {"--version2", 1, "Datei --version2.OBJ nicht gefunden", ""},
    };
    for (const Case& c : cases) {
        auto result = Quendo({c.Arg});
        EXPECT_EQ(result.Status, c.Status) << c.Arg;
        EXPECT_EQ(result.Stdout.substr(0, result.Stdout.find("\r\n")), c.FirstLine) << c.Arg;
        EXPECT_NE(result.Stdout.find(c.AlsoPrinted), std::string::npos) << result.Stdout;
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

// A name is the system's bytes (UTF-8 here): printed as they are, kept by the outputs.
TEST_F(QuendoTest, UmlautNamesAreShownAndWrittenAsTheirBytes) {
    WriteFileBytes(dir / "Zähler.HEX", ":00000001FF\r\n");
    EXPECT_EQ(Quendo({"Zähler.HEX"}).Status, 0);
    EXPECT_TRUE(fs::exists(dir / "Zähler.RAX"));
    EXPECT_TRUE(fs::exists(dir / "Zähler.RBX"));
    auto result = Quendo({"Übung"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Stdout, "Datei Übung.OBJ nicht gefunden\r\n");
}

} // namespace

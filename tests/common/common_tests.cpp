#include "common/cp437.h"
#include "common/dos_text_file.h"
#include "common/file_name.h"
#include "common/hex_text.h"
#include "common/same_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace common;

TEST(FileName, SplitsAndAppliesTheDefaultExtension) {
    struct Case {
        const char* name;
        const char* directory;
        const char* base;
        const char* extension;
    } cases[] = {
        {"X", "", "X", ".PIC"},
        {"X.", "", "X", ".PIC"},
        {"X.ASM", "", "X", ".ASM"},
        {"C:\\WORK.V2\\TEST", "C:\\WORK.V2\\", "TEST", ".PIC"},
        {"A.B.PIC", "", "A", ".B.PIC"},
        {"trafficlight.pic", "", "trafficlight", ".pic"},
        {"src/dir.d/prog", "src/dir.d/", "prog", ".PIC"},
        {"A:prog.x", "A:", "prog", ".x"},
    };
    for (const auto& c : cases) {
        FileNameParts parts = SplitFileName(c.name, ".PIC");
        EXPECT_EQ(parts.Directory, c.directory) << c.name;
        EXPECT_EQ(parts.BaseName, c.base) << c.name;
        EXPECT_EQ(parts.Extension, c.extension) << c.name;
    }
    EXPECT_EQ(SplitFileName("X.", "").Extension, ".");
}

TEST(HexText, FixedWidthForms) {
    EXPECT_EQ(Hex2(0x1AF), "AF");
    EXPECT_EQ(Hex4(0x12345), "2345");
    EXPECT_EQ(Bin14(0x3FFF), "11 1111 1111 1111");
    EXPECT_EQ(Bin14(0x2A5C), "10 1010 0101 1100");
    EXPECT_EQ(Bin14(0xC000), "00 0000 0000 0000");
}

TEST(Cp437, LiteralsAndOutput) {
    constexpr std::string_view text = "für Ä±"_cp437;
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0x81);
    EXPECT_EQ(static_cast<unsigned char>(text[4]), 0x8E);
    EXPECT_EQ(static_cast<unsigned char>(text[5]), 0xF1);
    EXPECT_EQ(Cp437ToUtf8(text), "für Ä±");
    EXPECT_EQ(Cp437ToUtf8("\x1b\t"), "\x1b\t");
    EXPECT_EQ(Cp437Glyph(27), U'\u2190');
    EXPECT_EQ(Cp437Glyph(250), U'\u00B7');
}

TEST(DosTextReader, LineEndsLongLinesAndCtrlZ) {
    auto path = std::filesystem::temp_directory_path() / "common_tests_lines.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "a\r\nb\nc\rd\r\n"
            << std::string(300, 'x') << "\r\n"
            << "last\x1Ahidden\r\n";
    }
    DosTextReader reader;
    ASSERT_TRUE(OpenForRead(reader, path.string()));
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        std::string line;
        ASSERT_TRUE(reader.ReadLine(line));
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    EXPECT_EQ(lines[2], "c");
    EXPECT_EQ(lines[3], "d");
    EXPECT_EQ(lines[4], std::string(255, 'x'));
    EXPECT_EQ(lines[5], "last");
    std::filesystem::remove(path);
}

// Lines that end at and across the search's 32-byte steps and their halves, a last line
// without its end and one ended by a lone CR.
TEST(DosTextReader, LastLinesWithoutTheirEnds) {
    auto path = std::filesystem::temp_directory_path() / "common_tests_ends.txt";
    for (const char* tail : {"", "\r"}) {
        {
            std::ofstream out(path, std::ios::binary);
            out << std::string(15, 'a') << "\r\n"
                << std::string(16, 'b') << "\n"
                << std::string(31, 'c') << "\r\n"
                << std::string(32, 'd') << "\n"
                << std::string(33, 'e') << "\r\n"
                << std::string(64, 'f') << "\r\nlast" << tail;
        }
        DosTextReader reader;
        ASSERT_TRUE(OpenForRead(reader, path.string()));
        std::vector<std::string> lines;
        for (std::string line; !reader.AtEnd() && reader.ReadLine(line);)
            lines.push_back(line);
        EXPECT_EQ(lines,
                  (std::vector<std::string>{std::string(15, 'a'), std::string(16, 'b'),
                                            std::string(31, 'c'), std::string(32, 'd'),
                                            std::string(33, 'e'), std::string(64, 'f'), "last"}))
            << "tail " << tail;
        EXPECT_EQ(reader.Error(), 0);
    }
    std::filesystem::remove(path);
}

// Opening a file again starts at its first line; a file written anew since is read anew,
// and one that has gone is not opened.
TEST(DosTextReader, OpenedAgainStartsAtTheFirstLineOfWhatIsThereNow) {
    auto path = std::filesystem::temp_directory_path() / "common_tests_again.txt";
    auto write = [&](const char* text) { std::ofstream(path, std::ios::binary) << text; };
    auto firstLine = [](DosTextReader& reader) {
        std::string line;
        EXPECT_TRUE(reader.ReadLine(line));
        return line;
    };
    write("one\r\ntwo\r\n");
    DosTextReader reader;
    ASSERT_TRUE(reader.Open(path.string()));
    EXPECT_EQ(firstLine(reader), "one");
    EXPECT_EQ(firstLine(reader), "two");
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_TRUE(reader.Open(path.string()));
    EXPECT_EQ(firstLine(reader), "one");
    write("changed\r\n");
    ASSERT_TRUE(reader.Open(path.string()));
    EXPECT_EQ(firstLine(reader), "changed");
    std::filesystem::remove(path);
    EXPECT_FALSE(reader.Open(path.string()));
    EXPECT_TRUE(reader.Missing());
}

// A file that tells no size (the kernel's files) is read to its end all the same.
TEST(DosTextReader, ReadsAFileWhoseSizeIsUnknown) {
    DosTextReader reader;
    if (!reader.Open("/proc/self/status")) GTEST_SKIP() << "no /proc";
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line.substr(0, 5), "Name:");
    int lines = 1;
    while (!reader.AtEnd() && reader.ReadLine(line))
        ++lines;
    EXPECT_GT(lines, 10);
    EXPECT_EQ(reader.Error(), 0);
}

// A file larger than the memory the process may have is a read error, not a crash.
TEST(DosTextReader, AFileLargerThanTheMemoryThereIsIsAReadError) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    auto path = std::filesystem::temp_directory_path() / "common_tests_huge.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "a line\r\n";
    }
    std::filesystem::resize_file(path, std::uintmax_t{1} << 32); // sparse: no room on the disk
    pid_t pid = fork();
    if (pid == 0) {
        constexpr rlim_t Room = rlim_t{1} << 31;
        rlimit limit{Room, Room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        DosTextReader reader;
        if (!reader.Open(path.string())) _exit(3);
        std::string_view line;
        _exit(!reader.NextLine(line) && reader.Error() == ENOMEM ? 0 : 4);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    std::filesystem::remove(path);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}

TEST(DosTextReader, EmptyAndMissingNamesAreNotOpened) {
    DosTextReader reader;
    EXPECT_FALSE(OpenForRead(reader, ""));
    EXPECT_FALSE(OpenForRead(reader, "/nonexistent/dir/file.pic"));
    EXPECT_NE(reader.Error(), 0);
}

// Only regular files are read; the open of a FIFO without a writer must not wait for one.
TEST(DosTextReader, OpensRegularFilesOnly) {
    auto dir = std::filesystem::temp_directory_path() / "common_tests_kinds";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string name;
        bool missing;
        bool cannotBeRead;
    } cases[] = {
        {(dir / "fifo").string(), false, false},       {"/dev/zero", false, false},
        {(dir / "folder").string(), false, true},      {(dir / "none").string(), true, false},
        {(dir / "none/deeper").string(), true, false}, {"", true, false},
    };
    for (const Case& c : cases) {
        DosTextReader reader;
        EXPECT_FALSE(OpenForRead(reader, c.name)) << c.name;
        EXPECT_FALSE(reader.IsOpen()) << c.name;
        EXPECT_NE(reader.Error(), 0) << c.name;
        EXPECT_EQ(reader.Missing(), c.missing) << c.name;
        EXPECT_EQ(reader.CannotBeRead(), c.cannotBeRead) << c.name;
    }
    std::filesystem::remove_all(dir);
}

// Creating an output on a FIFO without a reader fails at once instead of waiting for one;
// with a reader the bytes reach it.
TEST(DosFileWriter, AFifoIsWrittenOnlyWhileSomeoneReadsIt) {
    auto dir = std::filesystem::temp_directory_path() / "common_tests_writer";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    DosFileWriter writer;
    EXPECT_FALSE(writer.Create(fifo));
    EXPECT_EQ(writer.Error(), ENXIO);

    std::FILE* reader = std::fopen(fifo.c_str(), "rb+"); // read end open, never blocks
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(writer.Create(fifo));
    EXPECT_TRUE(writer.Write(":00000001FF\r\n"));
    EXPECT_TRUE(writer.Close());
    char line[32] = {};
    EXPECT_NE(std::fgets(line, sizeof line, reader), nullptr);
    EXPECT_STREQ(line, ":00000001FF\r\n");
    std::fclose(reader);
    std::filesystem::remove_all(dir);
}

// An existing output is emptied and written in place: a link to it reads the new bytes only.
TEST(DosFileWriter, AnExistingFileIsEmptiedAndKeepsItsLinks) {
    auto dir = std::filesystem::temp_directory_path() / "common_tests_rewrite";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string name = (dir / "out.HEX").string(), link = (dir / "link.HEX").string();
    std::ofstream(name, std::ios::binary) << std::string(100000, 'x');
    std::filesystem::create_hard_link(name, link);
    DosFileWriter writer;
    ASSERT_TRUE(writer.Create(name));
    EXPECT_TRUE(writer.Write(":00000001FF\r\n"));
    EXPECT_TRUE(writer.Close());
    for (const std::string& path : {name, link}) {
        std::ifstream file(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, ":00000001FF\r\n") << path;
    }
    std::filesystem::remove_all(dir);
}

TEST(SameFile, EqualNamesAndLinksToOneFile) {
    auto dir = std::filesystem::temp_directory_path() / "common_tests_same";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string a = (dir / "a").string(), b = (dir / "b").string();
    std::ofstream(a) << "x";
    std::ofstream(b) << "x";
    std::filesystem::create_hard_link(a, dir / "hard");
    std::filesystem::create_symlink(a, dir / "soft");
    EXPECT_TRUE(SameFile(a, a));
    EXPECT_TRUE(SameFile("missing", "missing"));
    EXPECT_TRUE(SameFile(a, (dir / "hard").string()));
    EXPECT_TRUE(SameFile((dir / "soft").string(), a));
    EXPECT_TRUE(SameFile(a, (dir / "." / "a").string()));
    EXPECT_FALSE(SameFile(a, b));
    EXPECT_FALSE(SameFile(a, (dir / "missing").string()));
    std::filesystem::remove_all(dir);
}

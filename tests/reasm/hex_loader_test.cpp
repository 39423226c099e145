#include "common/cp437.h"
#include "common/hex_text.h"
#include "common/run_time_error.h"
#include "reasm/hex_loader.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using common::operator""_cp437;

const std::string NoColon = "kein \":\"";
const std::string LineEndsEarly("Zeilenende zu früh"_cp437);
const std::string NotHex = "kein Hex-Zeichen!";
const std::string OutOfRange("Adr außer Bereich"_cp437);

struct LineCase {
    const char* Name;
    std::string Line;
    std::string Message; // empty when the line loads
    bool EndRecord;
    std::map<unsigned, unsigned> Bytes; // byte address -> byte loaded there
};

const LineCase LineCases[] = {
    {"data record", ":020000000528D1", "", false, {{0, 0x05}, {1, 0x28}}},
    {"text before the colon", "  junk :02001000FF3FB0", "", false, {{0x10, 0xFF}, {0x11, 0x3F}}},
    {"lower-case digits", ":02000a00abcd00", "", false, {{0x0A, 0xAB}, {0x0B, 0xCD}}},
    {"checksum ignored", ":020000000528FF", "", false, {{0, 0x05}, {1, 0x28}}},
    {"no checksum at all", ":0100020011", "", false, {{2, 0x11}}},
    {"type 2 is data", ":01000002AA", "", false, {{0, 0xAA}}},
    {"type 5 is data", ":01000005BB", "", false, {{0, 0xBB}}},
    {"low byte alone", ":01000400AB", "", false, {{4, 0xAB}, {5, 0xFF}}},
    {"empty data record", ":00001000F0", "", false, {}},
    {"end record", ":00000001FF", "", true, {}},
    {"any end record", ":FF123401", "", true, {}},
    {"last loadable byte", ":014FFE00AB", "", false, {{0x4FFE, 0xAB}, {0x4FFF, 0xFF}}},
    {"empty line", "", NoColon, false, {}},
    {"no colon", "020000000528D1", NoColon, false, {}},
    {"colon last", "abc:", LineEndsEarly, false, {}},
    {"short header", ":0200", LineEndsEarly, false, {}},
    {"missing data", ":0200000005", LineEndsEarly, false, {}},
    {"half a byte", ":010000000", LineEndsEarly, false, {}},
    {"bad digit in header", ":0G0000000528D1", NotHex, false, {}},
    {"bad digit in data", ":0200000005X8D1", NotHex, false, {}},
    {"blank inside", ": 20000000528D1", NotHex, false, {}},
    {"beyond 4FFE", ":014FFF00AB", OutOfRange, false, {}},
    {"runs past 4FFE", ":024FFE00ABCD", OutOfRange, false, {}},
};

TEST(LoadHexLine, LoadsLenientlyOrNamesTheError) {
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.Name);
        reasm::ProgramMemory memory;
        std::string message;
        bool endRecord = false;
        try {
            endRecord = reasm::LoadHexLine(c.Line, memory);
        } catch (const reasm::HexError& error) {
            message = error.Message;
            EXPECT_EQ(error.HexLine, c.Line);
        }
        EXPECT_EQ(message, c.Message);
        if (!message.empty()) continue;
        EXPECT_EQ(endRecord, c.EndRecord);
        for (unsigned address = 0; address < reasm::ImageSize; ++address) {
            auto loaded = c.Bytes.find(address);
            unsigned expected = loaded == c.Bytes.end() ? 0xFF : loaded->second;
            ASSERT_EQ(memory.ProgramImage[address], expected) << "byte " << address;
        }
        for (unsigned word = 0; word < reasm::WordCount; ++word) {
            bool used = c.Bytes.contains(2 * word) || c.Bytes.contains(2 * word + 1);
            ASSERT_EQ(memory.WordUsed[word], used) << "word " << word;
        }
    }
}

const std::string BeyondProgramMemory(" liegt außerhalb des Programmspeichers (0000H-03FFH)"_cp437);

struct DeviceCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::string Message;                // empty when every line loads
    std::map<unsigned, unsigned> Words; // word address -> word loaded there
};

const DeviceCase DeviceCases[] = {
    {"last program word", {":0207FE00FF3FB9"}, "", {{0x3FF, 0x3FFF}}},
    {"first word beyond", {":0208000001001F"}, "Wort 0400H" + BeyondProgramMemory, {}},
    {"ID words",
     {":084000000100020003000400AE"},
     "",
     {{0x2000, 1}, {0x2001, 2}, {0x2002, 3}, {0x2003, 4}}},
    {"past the ID words", {":02400800010000"}, "Wort 2004H" + BeyondProgramMemory, {}},
    {"configuration word", {":02400E00F93F78"}, "", {{0x2007, 0x3FF9}}},
    {"past the configuration word", {":024010000100AA"}, "Wort 2008H" + BeyondProgramMemory, {}},
    // gpasm's INHX32 begins with a linear address record of 0; it is no data.
    {"linear address 0", {":020000040000FA", ":020002000528CF"}, "", {{1, 0x2805}}},
    {"linear address beyond",
     {":020000040001F9", ":020000000528D1"},
     "Wort 8000H" + BeyondProgramMemory,
     {}},
    {"segment address", {":020000020400F8", ":02000E00F93F00"}, "", {{0x2007, 0x3FF9}}},
    {"start addresses skipped", {":0400000300000000F9", ":04000005000000F0"}, "", {}},
    {"unknown record type", {":0100000611E8"}, "Satzart 06H unbekannt", {}},
    {"short address record", {":0100000400FA"}, "Adresssatz ohne 2 Bytes", {}},
    {"format errors as before", {":02000000052"}, LineEndsEarly, {}},
};

TEST(DeviceHexLoader, LoadsTheDeviceWordsAndRefusesOthers) {
    for (const DeviceCase& c : DeviceCases) {
        SCOPED_TRACE(c.Name);
        reasm::ProgramMemory memory;
        reasm::DeviceHexLoader loader;
        std::string message;
        try {
            for (const std::string& line : c.Lines)
                EXPECT_FALSE(loader.LoadLine(line, memory));
        } catch (const reasm::HexError& error) {
            message = error.Message;
            EXPECT_EQ(error.HexLine, c.Lines.back());
        }
        EXPECT_EQ(message, c.Message);
        if (!message.empty()) continue;
        for (unsigned word = 0; word < reasm::WordCount; ++word) {
            auto loaded = c.Words.find(word);
            ASSERT_EQ(memory.WordUsed[word], loaded != c.Words.end()) << "word " << word;
            if (loaded != c.Words.end()) {
                EXPECT_EQ(memory.Word(word), loaded->second) << "word " << word;
            }
        }
    }
}

TEST(ConfigurationWord, IsTheLoadedWordOrTheErasedOne) {
    reasm::ProgramMemory memory;
    EXPECT_EQ(reasm::ConfigurationWord(memory), 0x3FFF);
    reasm::DeviceHexLoader loader;
    loader.LoadLine(":02400E00FBFF00", memory);
    EXPECT_EQ(reasm::ConfigurationWord(memory), 0x3FFB);
}

// Whole files: where loading stops, and the 255-character line limit.
class LoadHexFileTest : public testing::Test {
protected:
    // Loads the text as a file; the message of a HEX error, or empty.
    std::string Load(const std::string& text) {
        std::ofstream(path_, std::ios::binary) << text;
        common::DosTextReader file;
        EXPECT_TRUE(file.Open(path_.string()));
        try {
            reasm::LoadHexFile(file, memory);
        } catch (const reasm::HexError& error) {
            return error.Message;
        }
        return {};
    }

    void TearDown() override { std::filesystem::remove_all(path_); }

    reasm::ProgramMemory memory;
    // One file per test process: ctest runs the cases side by side.
    std::filesystem::path path_ = std::filesystem::path(testing::TempDir()) /
                                  ("loader_test_" + std::to_string(getpid()) + ".hex");
};

TEST_F(LoadHexFileTest, StopsAtTheFirstEndRecord) {
    EXPECT_EQ(Load(":0100000011\r\n:00000001FF\r\n:0100020022\r\ngarbage\r\n"), "");
    EXPECT_EQ(memory.ProgramImage[0], 0x11);
    EXPECT_FALSE(memory.WordUsed[1]);
}

TEST_F(LoadHexFileTest, LoadsAFileWithoutEndRecordToItsEnd) {
    EXPECT_EQ(Load(":0100000011\n:0100020022"), "");
    EXPECT_EQ(memory.ProgramImage[2], 0x22);
}

TEST_F(LoadHexFileTest, StopsAtCtrlZ) {
    EXPECT_EQ(Load(":0100000011\r\n\x1A:0100020022\r\n"), "");
    EXPECT_FALSE(memory.WordUsed[1]);
}

TEST_F(LoadHexFileTest, RefusesAnEmptyLineBeforeTheEndRecord) {
    EXPECT_EQ(Load(":0100000011\r\n\r\n:00000001FF\r\n"), NoColon);
}

// A regular file whose first read fails: the process's memory at address 0, never mapped.
TEST_F(LoadHexFileTest, ReportsAReadFailureToItsCaller) {
    const std::string unreadable = "/proc/self/mem";
    common::DosTextReader file;
    if (!file.Open(unreadable)) GTEST_SKIP() << "no " << unreadable;
    try {
        reasm::LoadHexFile(file, memory);
        ADD_FAILURE() << "no failure reported";
    } catch (const common::IoFailure& failure) {
        EXPECT_EQ(failure.ErrorNumber, EIO);
        EXPECT_EQ(failure.FileName, unreadable);
    }
}

TEST_F(LoadHexFileTest, TakesAtMost123DataBytesOnALine) {
    auto record = [](unsigned count) {
        return ":" + common::Hex2(count) + "000000" + std::string(2 * count, '7') + "00\r\n";
    };
    EXPECT_EQ(Load(record(123)), "");
    EXPECT_TRUE(memory.WordUsed[61]);
    EXPECT_EQ(memory.ProgramImage[122], 0x77);
    EXPECT_EQ(Load(record(124)), LineEndsEarly);
}

} // namespace

#include "common/cp437.h"
#include "ide/config/config_store.h"
#include "tests/config/config_test_support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace config_tests;
using namespace ide::config;
using common::operator""_cp437;

namespace {

class ConfigStore : public InTempDirectory {
protected:
    // Runs one operation on a fresh ZORBIN.CFG holding before.
    void OpenWith(const std::string& before) {
        std::filesystem::remove("ZORBIN.CFG");
        std::filesystem::remove("ZORBIN.BAK");
        WriteFile("ZORBIN.CFG", before);
        ASSERT_TRUE(OpenConfig("ZORBIN"));
    }
};

TEST_F(ConfigStore, ReadsTheFirstLineOfTheKey) {
    struct Case {
        std::string file, key;
        std::size_t max;
        bool found;
        std::string value;
    } cases[] = {
        {"[main]\r\n", "main", 48, true, ""},
        {"[main]  A B  \r\n", "main", 48, true, "A B"},
        {"[main]\tX \r\n", "main", 48, true, "\tX"},
        {"[main]a]b\r\n", "main", 48, true, "a]b"},
        {"[Main]X\r\n", "main", 48, false, "keep"},
        {" [main]X\r\n", "main", 48, false, "keep"},
        {"[prommerparm]%p\r\n[prommer]P.EXE\r\n", "prommer", 48, true, "P.EXE"},
        {"[prommer]A\r\n[prommer]B\r\n", "prommer", 48, true, "A"},
        {"[asmextension].ABCDEFGHIJKLMNOPQRS\r\n", "asmextension", 4, true, ".ABC"},
        {"x\n[main]LF\n", "main", 48, true, "LF"},
        {"x\r[main]CR\r", "main", 48, true, "CR"},
        {"\x1A[main]X\r\n", "main", 48, false, "keep"},
        {std::string("[main]") + std::string("Ä²"_cp437) + "\r\n", "main", 48, true,
         std::string("Ä²"_cp437)},
        {"[main]" + std::string(300, 'a') + "\r\n[x]y\r\n", "main", 255, true,
         std::string(249, 'a')},
    };
    for (const auto& c : cases) {
        OpenWith(c.file);
        std::string value = "keep";
        EXPECT_EQ(ReadConfigKey(c.key, value, c.max), c.found) << c.file;
        EXPECT_EQ(value, c.value) << c.file;
    }
}

TEST_F(ConfigStore, NumbersComeFromTheValueLastReadOrDefined) {
    struct Case {
        std::string text;
        std::vector<std::int16_t> expected; // the defaults are 101, 102, ...
    } cases[] = {
        {"79 4 4 VGA 132x60", {79, 4, 4, 104}},
        {"0 4", {0, 4, 103}},
        {"\t1 2", {101, 102}},
        {"$1 2", {101, 102}},
        {"1,2 3", {101, 3}},
        {"12x 5", {12, 102, 103}},
        {"+7 -8 + -", {7, -8, 103, 104}},
        {"1e5 7-3 6", {101, 102, 6}},
        {"32767 -32768 32768 -32769 +0", {32767, -32768, 103, 104, 0}},
        {"00000000000000001 5", {0, 5}},
        {"", {101}},
    };
    for (const auto& c : cases) {
        OpenWith("[videospezimod]" + c.text + "\r\n");
        std::string value;
        ASSERT_TRUE(ReadConfigKey("videospezimod", value, 255));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(NextConfigNumber(std::int16_t(101 + i)), c.expected[i])
                << c.text << " call " << i;
    }

    // A missing key leaves the numbers of the value handed in.
    OpenWith("");
    std::string value = "3 9";
    EXPECT_FALSE(ReadConfigKey("videospezimod", value, 24));
    EXPECT_EQ(NextConfigNumber(0), 3);
    EXPECT_EQ(NextConfigNumber(0), 9);
}

TEST_F(ConfigStore, DefineAddsAMissingKeyWithItsDefault) {
    struct Case {
        std::string before, key, value, after, result;
    } cases[] = {
        {"", "main", "", "[main]\r\n", ""},
        {"[main]X\r\n", "main", "D", "[main]X\r\n", "X"},
        {"[Main]X\r\n", "main", "D", "[Main]X\r\n[main]D\r\n", "D"},
        {"a\r\n\r\n", "main", "D", "a\r\n\r\n[main]D\r\n", "D"},
        {"[main]X", "prommer", "P", "[main]X\r\n[prommer]P\r\n", "P"},
        {"[main]X\r\n\x1A", "prommer", "P", "[main]X\r\n[prommer]P\r\n", "P"},
        {"", "asmextension", ".ABCDEF", "[asmextension].ABCDEF\r\n", ".ABCDEF"},
    };
    for (const auto& c : cases) {
        OpenWith(c.before);
        std::string value = c.value;
        DefineConfigKey(c.key, value, 4);
        EXPECT_EQ(ReadFile("ZORBIN.CFG"), c.after) << c.before;
        EXPECT_EQ(value, c.result) << c.before;
        EXPECT_FALSE(Exists("ZORBIN.BAK"));
        EXPECT_FALSE(Exists("ZORBIN.$$$"));
    }
}

TEST_F(ConfigStore, WriteReplacesEveryLineOfTheKeyAndKeepsTheOldFileAsBackup) {
    struct Case {
        std::string before, key, value, after;
    } cases[] = {
        {"", "main", "V", "[main]V\r\n"},
        {"[main]A\r\n", "main", "", "[main]\r\n"},
        {"; note\r\n[main]A\r\nab\r\n\r\n[prommer]P\r\n", "main", "V",
         "; note\r\n[main]V\r\n[prommer]P\r\n"},
        {"[prommer]A\r\nxyz\r\n[prommer]B\r\n", "prommer", "V",
         "[prommer]V\r\nxyz\r\n[prommer]V\r\n"},
        {"[prommerparm]X\r\n", "prommer", "V", "[prommerparm]X\r\n[prommer]V\r\n"},
        {"[Main]X\n[main]A\n", "main", " V ", "[Main]X\r\n[main] V \r\n"},
        {"[main]A\r\n\x1Ajunk", "main", "V", "[main]V\r\n"},
        {"; " + std::string(300, 'x') + "\r\n", "main", "V",
         "; " + std::string(253, 'x') + "\r\n[main]V\r\n"},
        {std::string("[x]") + std::string("ß"_cp437) + "\r\n", "main", std::string("für"_cp437),
         std::string("[x]") + std::string("ß"_cp437) + "\r\n[main]" + std::string("für"_cp437) +
             "\r\n"},
    };
    for (const auto& c : cases) {
        OpenWith(c.before);
        WriteConfigKey(c.key, c.value);
        EXPECT_EQ(ReadFile("ZORBIN.CFG"), c.after) << c.before;
        EXPECT_EQ(ReadFile("ZORBIN.BAK"), c.before) << c.before;
        EXPECT_FALSE(Exists("ZORBIN.$$$"));
    }

    // An old backup gives way to the new one.
    WriteConfigKey("main", "W");
    EXPECT_EQ(ReadFile("ZORBIN.BAK"), std::end(cases)[-1].after);
}

TEST_F(ConfigStore, OpenCreatesAMissingFileEmptyAndRefusesALongBaseName) {
    EXPECT_TRUE(OpenConfig("ZORBIN"));
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "");
    EXPECT_TRUE(OpenConfig(std::string(40, 'B')));

    EXPECT_FALSE(OpenConfig(std::string(41, 'B')));
    EXPECT_FALSE(Exists(std::string(41, 'B') + ".CFG"));
    std::string value = "1 2";
    EXPECT_FALSE(ReadConfigKey("main", value, 48));
    EXPECT_EQ(value, "1 2");
    EXPECT_EQ(NextConfigNumber(0), 1);
}

// The current directory has been removed: the file can neither be opened nor created.
TEST_F(ConfigStore, AStoreThatCannotBeOpenedReadsAndWritesNothing) {
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(Directory() / "gone");

    EXPECT_FALSE(OpenConfig("ZORBIN"));
    std::string value = "D";
    DefineConfigKey("main", value, 48);
    EXPECT_EQ(value, "D");
    WriteConfigKey("main", "V");
    EXPECT_FALSE(ReadConfigKey("main", value, 48));
    std::filesystem::current_path(Directory());
    EXPECT_TRUE(std::filesystem::is_empty(Directory()));
}

// Every operation addresses the file of the current directory of its moment.
TEST_F(ConfigStore, FollowsTheCurrentDirectory) {
    OpenWith("[main]A\r\n");
    std::filesystem::create_directory("other");
    std::filesystem::current_path("other");

    std::string value = "keep";
    EXPECT_FALSE(ReadConfigKey("main", value, 48));
    WriteConfigKey("main", "V");
    DefineConfigKey("main", value, 48);
    EXPECT_TRUE(std::filesystem::is_empty("."));
    std::filesystem::current_path(Directory());
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "[main]A\r\n");
}

} // namespace

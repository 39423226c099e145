// telmur -> quendo -> telmur on every example: the words must come back unchanged.
#include "common/dos_text_file.h"
#include "reasm/hex_loader.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BitsColumn = 5;         // 0-based start of the bits of a code line
constexpr std::size_t OrgColumn = 27;         // 0-based start of "     ORG"
constexpr std::size_t InstructionColumn = 32; // 0-based start of the instruction

// A hexadecimal operand must start with a digit to be a number for telmur, but the
// reassembly writes literals as they are ("FAH"); the source gets the leading 0.
std::string WithLeadingZeros(const std::string& instruction) {
    std::string out;
    std::size_t start = 0;
    while (start <= instruction.size()) {
        std::size_t end = instruction.find_first_of(" ,", start);
        if (end == std::string::npos) end = instruction.size();
        std::string word = instruction.substr(start, end - start);
        if (word.size() > 1 && word.back() == 'H' && word[0] >= 'A' && word[0] <= 'F') out += '0';
        out += word;
        if (end < instruction.size()) out += instruction[end];
        start = end + 1;
    }
    return out;
}

// The source telmur gets from a reassembly: its ORG lines and instructions; a word shown
// as "???" goes back as DATA with the value of its bits.
std::string SourceFromReassembly(const std::string& reassembly) {
    std::istringstream lines(reassembly);
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > OrgColumn && line.compare(OrgColumn, 8, "     ORG") == 0) {
            source += line.substr(OrgColumn) + "\r\n";
        } else if (line.size() > InstructionColumn) {
            std::string instruction = line.substr(InstructionColumn);
            if (instruction == "???") {
                std::string bits = line.substr(BitsColumn, 17);
                std::erase(bits, ' ');
                instruction = "DATA   " + bits + "B";
            }
            source += "        " + WithLeadingZeros(instruction) + "\r\n";
        }
    }
    return source;
}

reasm::ProgramMemory LoadHex(const fs::path& path) {
    reasm::ProgramMemory memory;
    common::DosTextReader file;
    EXPECT_TRUE(file.Open(path.string())) << path;
    reasm::LoadHexFile(file, memory);
    return memory;
}

std::vector<fs::path> ExamplePrograms() {
    std::vector<fs::path> programs;
    for (const auto& entry : fs::directory_iterator(fs::path(PIC_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".pic") programs.push_back(entry.path());
    std::sort(programs.begin(), programs.end());
    return programs;
}

TEST(RoundTrip, SourceFromReassemblyKeepsOrgLinesAndInstructions) {
    EXPECT_EQ(SourceFromReassembly("                          1\r\n"
                                   "0000                      2     ORG    16\r\n"
                                   "0010 11 0000 1111 1010    3     MOVLW  FAH\r\n"
                                   "0011 00 0000 0101 0100    4     ???\r\n"
                                   "0012 01 0100 1000 0011    5     BSF    03H, 01\r\n"),
              "     ORG    16\r\n"
              "        MOVLW  0FAH\r\n"
              "        DATA   00000001010100B\r\n"
              "        BSF    03H, 01\r\n");
}

TEST(RoundTrip, ExamplesAssembleToTheSameWordsAgain) {
    auto programs = ExamplePrograms();
    ASSERT_FALSE(programs.empty());
    for (const fs::path& program : programs) {
        std::string stem = program.stem().string();
        SCOPED_TRACE(stem);
        fs::path dir = test_support::FreshDirectory("round_trip_" + stem);
        for (const auto& entry : fs::directory_iterator(program.parent_path()))
            fs::copy_file(entry.path(), dir / entry.path().filename());

        auto first = test_support::RunProgram(TELMUR_PATH, {program.filename().string()}, dir);
        ASSERT_EQ(first.Status, 0) << first.Stdout;
        auto reassembled = test_support::RunProgram(QUENDO_PATH, {stem + ".HEX"}, dir);
        ASSERT_EQ(reassembled.Status, 0) << reassembled.Stdout;

        std::string source =
            SourceFromReassembly(test_support::ReadFileBytes(dir / (stem + ".RAX")));
        test_support::WriteFileBytes(dir / "again.pic", source);
        auto second = test_support::RunProgram(TELMUR_PATH, {"again.pic"}, dir);
        ASSERT_EQ(second.Status, 0) << second.Stdout << source;

        reasm::ProgramMemory original = LoadHex(dir / (stem + ".HEX"));
        reasm::ProgramMemory again = LoadHex(dir / "again.HEX");
        EXPECT_TRUE(std::any_of(original.WordUsed.begin(), original.WordUsed.end(),
                                [](bool used) { return used; }));
        EXPECT_EQ(again.WordUsed, original.WordUsed);
        EXPECT_EQ(again.ProgramImage, original.ProgramImage);
        fs::remove_all(dir);
    }
}

} // namespace

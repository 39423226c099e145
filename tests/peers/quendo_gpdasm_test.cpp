// quendo against gputils' gpdasm: where both decode a word as an instruction, the
// mnemonic and the operand values agree.
//
// Known differences of spelling, mapped before comparing:
// - quendo writes the bit tests on STATUS bits 0 to 2 as SKIP forms: "SKIP   NC" is
//   btfsc 0x03, 0x0, "SKIP   Z" is btfss 0x03, 0x2, and so on.
// - the destination is "W" or "F" in quendo, 0x0 or 0x1 in gpdasm.
// - quendo writes the TRIS operand as the port number (bits 0 to 2), gpdasm as the
//   low seven bits of the word (tris 0x65 for TRIS 05).
// - word 0061H is "TRIS   01" in quendo and "halt" in gpdasm: left out.
// Words that only one of them decodes are not compared: gpdasm writes CLRW only for
// 0103H and shows GOTO and CALL beyond the 1K words of the device as dw; but every
// word that quendo shows as "???" must be a dw for gpdasm too.
#include "common/hex_text.h"
#include "tests/support/run_program.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Instruction {
    std::string Mnemonic; // lower case
    std::vector<unsigned> Operands;
    bool operator==(const Instruction&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Instruction& instruction) {
    out << instruction.Mnemonic;
    for (unsigned operand : instruction.Operands)
        out << " 0x" << std::hex << operand;
    return out;
}

const std::string HaltMnemonic = "halt"; // gpdasm's name for 0061H
const std::string NoInstruction = "dw";

std::string FindGpdasm() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && fs::exists(fs::path(dir) / "gpdasm")) return fs::path(dir) / "gpdasm";
    return {};
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitOperands(const std::string& text) {
    std::vector<std::string> operands;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');)
        if (!Trim(part).empty()) operands.push_back(Trim(part));
    return operands;
}

// An instruction text of the reassembly (from column 33), in gpdasm's terms.
Instruction FromQuendo(const std::string& text) {
    static const std::map<std::string, Instruction> skipForms = {
        {"NC", {"btfsc", {3, 0}}},   {"C", {"btfss", {3, 0}}},  {"NDIGC", {"btfsc", {3, 1}}},
        {"DIGC", {"btfss", {3, 1}}}, {"NZ", {"btfsc", {3, 2}}}, {"Z", {"btfss", {3, 2}}}};
    std::string mnemonic = Trim(text.substr(0, 7));
    std::string rest = text.size() > 7 ? text.substr(7) : "";
    if (mnemonic == "SKIP") return skipForms.at(Trim(rest));
    Instruction instruction{Lower(mnemonic), {}};
    for (std::string operand : SplitOperands(rest)) {
        if (operand == "F" || operand == "W") {
            instruction.Operands.push_back(operand == "F");
            continue;
        }
        if (operand.back() == 'H') operand.pop_back();
        instruction.Operands.push_back(static_cast<unsigned>(std::stoul(operand, nullptr, 16)));
    }
    return instruction;
}

// "0004:  0065  tris    0x65" -> the instruction of that line.
Instruction FromGpdasm(const std::string& mnemonic, const std::string& operands) {
    Instruction instruction{mnemonic, {}};
    for (const std::string& operand : SplitOperands(operands))
        instruction.Operands.push_back(static_cast<unsigned>(std::stoul(operand, nullptr, 16)));
    if (mnemonic == "tris") instruction.Operands[0] &= 7;
    return instruction;
}

// Word address -> instruction text, from the code lines of a reassembly.
std::map<unsigned, std::string> QuendoTexts(const std::string& reassembly) {
    std::map<unsigned, std::string> texts;
    std::istringstream lines(reassembly);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 32 && line[4] == ' ' && line[5] != ' ')
            texts[static_cast<unsigned>(std::stoul(line.substr(0, 4), nullptr, 16))] =
                line.substr(32);
    }
    return texts;
}

// Word address -> (mnemonic, operand text) from gpdasm's lines.
std::map<unsigned, std::pair<std::string, std::string>> GpdasmTexts(const std::string& listing) {
    std::map<unsigned, std::pair<std::string, std::string>> texts;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string address, word, mnemonic, operands;
        if (!(fields >> address >> word >> mnemonic) || address.back() != ':') continue;
        std::getline(fields, operands);
        texts[static_cast<unsigned>(std::stoul(address, nullptr, 16))] = {mnemonic, operands};
    }
    return texts;
}

// Every 14-bit word once, 1024 words to a file at word addresses 0 to 3FFH.
std::vector<std::string> AllWordsHexFiles() {
    std::vector<std::string> files;
    for (unsigned first = 0; first < 0x4000; first += 0x400) {
        std::string text;
        for (unsigned offset = 0; offset < 0x400; offset += 8) {
            std::vector<unsigned> bytes = {16, (2 * offset) >> 8, (2 * offset) & 0xFF, 0};
            for (unsigned i = 0; i < 8; ++i) {
                bytes.push_back((first + offset + i) & 0xFF);
                bytes.push_back((first + offset + i) >> 8);
            }
            unsigned sum = 0;
            text += ":";
            for (unsigned byte : bytes) {
                text += common::Hex2(byte);
                sum += byte;
            }
            text += common::Hex2(0x100 - (sum & 0xFF)) + "\r\n";
        }
        files.push_back(text + ":00000001FF\r\n");
    }
    return files;
}

class QuendoGpdasmTest : public testing::Test {
protected:
    void SetUp() override {
        gpdasm = FindGpdasm();
        if (gpdasm.empty()) GTEST_SKIP() << "gpdasm not found";
        dir = test_support::FreshDirectory(
            std::string("gpdasm_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // Compares the two decodings of dir/name.HEX; the count of words compared.
    int Compare(const std::string& name) {
        auto quendo = test_support::RunProgram(QUENDO_PATH, {name + ".HEX"}, dir);
        EXPECT_EQ(quendo.Status, 0) << quendo.Stdout;
        auto peer = test_support::RunProgram(gpdasm, {"-p16c71", name + ".HEX"}, dir);
        EXPECT_EQ(peer.Status, 0) << peer.Stderr;
        auto ours = QuendoTexts(test_support::ReadFileBytes(dir / (name + ".RAX")));
        auto theirs = GpdasmTexts(peer.Stdout);
        EXPECT_EQ(ours.size(), theirs.size());
        int compared = 0;
        for (const auto& [address, text] : ours) {
            auto found = theirs.find(address);
            if (found == theirs.end()) continue;
            const auto& [mnemonic, operands] = found->second;
            SCOPED_TRACE(name + " word " + common::Hex4(address) + ": " + text + " / " + mnemonic +
                         operands);
            if (text == "???") {
                EXPECT_EQ(mnemonic, NoInstruction);
                continue;
            }
            if (mnemonic == NoInstruction || mnemonic == HaltMnemonic) continue;
            EXPECT_EQ(FromQuendo(text), FromGpdasm(mnemonic, operands));
            ++compared;
        }
        return compared;
    }

    std::string gpdasm;
    fs::path dir;
};

TEST_F(QuendoGpdasmTest, AgreeOnEveryFourteenBitWord) {
    auto files = AllWordsHexFiles();
    int compared = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string name = "words" + std::to_string(i);
        test_support::WriteFileBytes(dir / (name + ".HEX"), files[i]);
        compared += Compare(name);
    }
    // Everything but quendo's "???", gpdasm's dw and halt.
    EXPECT_EQ(compared, 0x4000 - 371 - (2048 + 127) - 1);
}

TEST_F(QuendoGpdasmTest, AgreeOnTheExamples) {
    fs::path examples = fs::path(PIC_SOURCE_DIR) / "examples";
    for (const auto& entry : fs::directory_iterator(examples))
        fs::copy_file(entry.path(), dir / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".pic") continue;
        auto assembled = test_support::RunProgram(TELMUR_PATH, {entry.path().filename()}, dir);
        ASSERT_EQ(assembled.Status, 0) << assembled.Stdout;
        EXPECT_GT(Compare(entry.path().stem()), 0);
    }
}

} // namespace

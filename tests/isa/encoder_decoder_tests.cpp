// The assembler's encoders and the reassembler's decoder agree on every 14-bit word:
// the text a word decodes to assembles to a word of the same instruction and operands.
#include "isa/instruction_set.h"
#include "reasm/decode_word.h"
#include "tests/asmcore/memory_host.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A hexadecimal operand needs a leading digit to be a number for the assembler.
std::string WithLeadingZeros(const std::string& text) {
    std::string out;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (wordStart && c >= 'A' && c <= 'F') {
            const std::size_t end = text.find_first_of(" ,", i);
            const std::string word = text.substr(i, end == std::string::npos ? end : end - i);
            if (word.size() > 1 && word.back() == 'H') out += '0';
        }
        out += c;
        wordStart = c == ' ' || c == ',';
    }
    return out;
}

TEST(EncoderAndDecoder, AgreeOnEveryWord) {
    int decoded = 0;
    for (unsigned word = 0; word <= isa::WordMask; ++word) {
        const std::string text = reasm::DecodeWord(static_cast<std::uint16_t>(word));
        const isa::Instruction* instruction = isa::Decode(static_cast<std::uint16_t>(word));
        if (text == "???") {
            EXPECT_EQ(instruction, nullptr) << std::hex << word;
            continue;
        }
        ASSERT_NE(instruction, nullptr) << std::hex << word << " " << text;
        const auto outcome = asmtest::Assemble({"        " + WithLeadingZeros(text)});
        ASSERT_TRUE(outcome.pass2) << text << ": " << outcome.error;
        const auto words = asmtest::ObjectWords(asmtest::Host.object);
        ASSERT_EQ(words.size(), 1u) << text;
        const unsigned again = words.begin()->second;
        EXPECT_EQ(isa::Decode(static_cast<std::uint16_t>(again)), instruction) << text;
        // The bits the device ignores may come back otherwise.
        const unsigned bits = instruction->mask | isa::OperandBits(instruction->form);
        EXPECT_EQ(again & bits, word & bits) << std::hex << word << " " << text;
        ++decoded;
    }
    EXPECT_GT(decoded, 0);
}

} // namespace

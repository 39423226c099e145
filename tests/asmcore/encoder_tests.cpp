#include "asmcore/core_state.h"
#include "asmcore/instruction_table.h"
#include "common/cp437.h"
#include "tests/asmcore/memory_host.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using asmtest::Assemble;
using common::operator""_cp437;

const std::string OutOfRange = std::string("Wert außerhalb des zulässigen Bereiches"_cp437);

struct EncodingCase {
    std::string line;
    unsigned word;
};

// The first word of a one-line program.
void ExpectWord(const EncodingCase& c) {
    auto outcome = Assemble({c.line});
    ASSERT_TRUE(outcome.pass2) << c.line << ": " << outcome.error;
    auto words = asmtest::ObjectWords(asmtest::Host.object);
    ASSERT_EQ(words.size(), 1u) << c.line;
    EXPECT_EQ(words[0], c.word) << c.line;
}

TEST(InstructionTable, RowsInAlphabeticalOrder) {
    const auto& table = asmcore::InstructionTable;
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].name, table[i].name);
}

// Every row is found under its own name in either letter case, and nothing else is: not a
// name cut short or lengthened, not a longer word.
TEST(InstructionTable, FindMnemonicTakesExactlyTheRowNames) {
    auto isRowName = [](const std::string& word) {
        for (const asmcore::InstructionEntry& row : asmcore::InstructionTable)
            if (row.name == word) return true;
        return false;
    };
    std::vector<std::string> others = {"", "X", "INCLUDES", "ADDLWADDLW", "NOP\x01", "N\xCFP"};
    asmcore::LineText = {}; // the words stand in no line
    for (const asmcore::InstructionEntry& row : asmcore::InstructionTable) {
        asmcore::Mnemonic = row.name;
        ASSERT_TRUE(asmcore::FindMnemonic()) << row.name;
        EXPECT_EQ(asmcore::CurrentEntry().name, row.name);
        std::string lower(row.name);
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        asmcore::Mnemonic = lower;
        ASSERT_TRUE(asmcore::FindMnemonic()) << lower;
        EXPECT_EQ(asmcore::CurrentEntry().name, row.name);
        std::string name(row.name);
        others.push_back(name + "X");
        others.push_back(name.substr(0, name.size() - 1));
        others.push_back(name.substr(1));
    }
    for (const std::string& word : others) {
        if (isRowName(word)) continue;
        asmcore::Mnemonic = word;
        asmcore::ErrorText.clear();
        EXPECT_FALSE(asmcore::FindMnemonic()) << word;
        EXPECT_EQ(asmcore::ErrorText, "illegale Operation") << word;
    }
}

// The same program written for gpasm (radix hex, "addwf 0x20,1" and so on, SKPZ and its
// kin for SKIP) assembles to these words, except CLRW, which gpasm encodes as 0103H: its
// low seven bits are not decoded by the device.
TEST(Encoders, EveryInstruction) {
    const EncodingCase cases[] = {
        {"ADDLW 12H", 0x3E12},    {"ADDWF 20H,F", 0x07A0}, {"ADDWF 20H,W", 0x0720},
        {"ANDLW 0F0H", 0x39F0},   {"ANDWF 7FH,F", 0x05FF}, {"BCF 3,0", 0x1003},
        {"BSF 3,5", 0x1683},      {"BTFSC 7FH,7", 0x1BFF}, {"BTFSS 3,2", 0x1D03},
        {"CALL 7FFH", 0x27FF},    {"CLRF 3", 0x0183},      {"CLRW", 0x0100},
        {"CLRWDT", 0x0064},       {"COMF 21H,F", 0x09A1},  {"DECF 22H,W", 0x0322},
        {"DECFSZ 23H,F", 0x0BA3}, {"GOTO 1FFH", 0x29FF},   {"INCF 24H,F", 0x0AA4},
        {"INCFSZ 25H,W", 0x0F25}, {"IORLW 55H", 0x3855},   {"IORWF 26H,F", 0x04A6},
        {"MOVF 27H,W", 0x0827},   {"MOVLW 0FFH", 0x30FF},  {"MOVWF 7FH", 0x00FF},
        {"NOP", 0x0000},          {"OPTION", 0x0062},      {"RETFIE", 0x0009},
        {"RETLW 'A'", 0x3441},    {"RETURN", 0x0008},      {"RLF 28H,F", 0x0DA8},
        {"RRF 29H,W", 0x0C29},    {"SKIP Z", 0x1D03},      {"SKIP NZ", 0x1903},
        {"SKIP C", 0x1C03},       {"SKIP NC", 0x1803},     {"SKIP DIGC", 0x1C83},
        {"SKIP NDIGC", 0x1883},   {"SLEEP", 0x0063},       {"SUBLW 33H", 0x3C33},
        {"SUBWF 2AH,F", 0x02AA},  {"SWAPF 2BH,W", 0x0E2B}, {"TRIS 6", 0x0066},
        {"XORLW 0AAH", 0x3AAA},   {"XORWF 2CH,F", 0x06AC},
    };
    for (const EncodingCase& c : cases)
        ExpectWord(c);
}

TEST(Encoders, OperandBoundsAndSpellings) {
    const EncodingCase cases[] = {
        {"MOVLW 255", 0x30FF},       {"MOVLW -1", 0x30FF},          {"MOVLW -255", 0x3001},
        {"GOTO 1FFFH", 0x2FFF},      {"CALL 800H", 0x2000},         {"CALL 0", 0x2000},
        {"MOVWF 0", 0x0080},         {"CLRF 7FH", 0x01FF},          {"addwf 20h,w", 0x0720},
        {"ADDWF 20H,f", 0x07A0},     {"ADDWF 20H , F ; x", 0x07A0}, {"BSF 7FH,7", 0x17FF},
        {"skip nz", 0x1903},         {"SKIP nz  ; x", 0x1903},      {"TRIS 0", 0x0060},
        {"TRIS 7", 0x0067},          {"movlw 5", 0x3005},           {"\tMOVLW\t5", 0x3005},
        {"MOVLW LO(1234H)", 0x3034}, {"MOVLW HI(1234H)", 0x3012},
    };
    for (const EncodingCase& c : cases)
        ExpectWord(c);
}

struct ErrorCase {
    std::string line;
    bool failsInPass1;
    std::string error;
};

TEST(Encoders, Errors) {
    const ErrorCase cases[] = {
        {"MOVLW 256", false, OutOfRange},
        {"MOVLW -256", false, OutOfRange},
        {"GOTO 2000H", false, OutOfRange},
        {"CALL -1", false, OutOfRange},
        {"MOVWF 80H", false, OutOfRange},
        {"CLRF -1", false, OutOfRange},
        {"ADDWF 80H,F", false, OutOfRange},
        {"ADDWF 20H,1", false, OutOfRange},
        {"ADDWF 20H,FW", false, OutOfRange},
        {"ADDWF 20H,F\t", false, OutOfRange},
        {"ADDWF 20H," + std::string(15, 'F'), false, OutOfRange},
        {"ADDWF 20H," + std::string(16, 'F'), false, "Ausdruck ist zu lang"},
        {"BCF 3,8", false, OutOfRange},
        {"BSF 3,-1", false, OutOfRange},
        {"SKIP ZERO", false, OutOfRange},
        {"SKIP 1", false, OutOfRange},
        {"TRIS 8", false, OutOfRange},
        {"MOVLW UNDEF", false, "unbekannter Bezeichner"},
        {"BSF 3,UNDEF", false, "unbekannter Bezeichner"},
        {"ADDWF 20H", true, "Operand erwartet"},
        {"ADDWF 5,F,1,2", true, "Operand erwartet"},
        {"MOVLW", true, "Operand erwartet"},
        {"MOVLW 1,2", true, "Operand erwartet"},
        {"NOP 1", true, "Operand erwartet"},
        {"RETURN 0", true, "Operand erwartet"},
        {"SKIP", true, "Operand erwartet"},
        {"MOVLW ,5", true, "schreib keinen leeren Operanden"},
        {"MOVLW 'A", true, "Zeichenkette hat kein Ende"},
        {"MOVLW " + std::string(64, '1'), true, "Ausdruck ist zu lang"},
        {"MOVLX 5", true, "illegale Operation"},
    };
    for (const ErrorCase& c : cases) {
        auto outcome = Assemble({c.line});
        EXPECT_EQ(outcome.pass1, !c.failsInPass1) << c.line;
        EXPECT_FALSE(outcome.pass2) << c.line;
        EXPECT_EQ(outcome.error, c.error) << c.line;
        EXPECT_EQ(outcome.lineNumber, 1) << c.line;
    }
}

TEST(Encoders, OperandsMayUseLaterLabels) {
    auto outcome = Assemble({" MOVLW FORWARD", " GOTO FORWARD", "FORWARD: NOP"});
    ASSERT_TRUE(outcome.pass2) << outcome.error;
    auto words = asmtest::ObjectWords(asmtest::Host.object);
    EXPECT_EQ(words[0], 0x3002u);
    EXPECT_EQ(words[1], 0x2802u);
}

} // namespace

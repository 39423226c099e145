#include "reasm/decode_word.h"

#include "common/hex_text.h"
#include "isa/instruction_set.h"

#include <string_view>

namespace reasm {

namespace {

using enum isa::Mnemonic;

// A row of the decode order: an instruction of the set, tested with its mask, or a SKIP
// form, which compares the whole word.
struct DecodeRow {
    isa::Mnemonic Instruction;
    std::uint16_t SkipWord = 0;
    std::string_view SkipText = {};
};

// BTFSC or BTFSS on a bit of the STATUS register (file 3).
constexpr DecodeRow Skip(std::string_view text, isa::Mnemonic test, unsigned bit) {
    return {test, static_cast<std::uint16_t>(isa::Lookup(test).opcode | bit << 7 | 3), text};
}

// The first row that holds decides; the order settles the overlaps.
// clang-format off
constexpr DecodeRow DecodeOrder[] = {
    {GOTO}, {CALL}, {NOP}, {CLRW}, {RETFIE}, {RETURN}, {SLEEP}, {OPTION}, {CLRWDT},
    {CLRF}, {MOVWF},
    {ADDWF}, {ANDWF}, {COMF}, {DECF}, {DECFSZ}, {INCF}, {INCFSZ}, {IORWF}, {MOVF},
    {RLF}, {RRF}, {SUBWF}, {SWAPF}, {XORWF},
    {ANDLW}, {IORLW}, {XORLW}, {ADDLW}, {SUBLW}, {MOVLW}, {RETLW},
    Skip("SKIP   NC", BTFSC, 0), Skip("SKIP   C", BTFSS, 0),
    Skip("SKIP   NDIGC", BTFSC, 1), Skip("SKIP   DIGC", BTFSS, 1),
    Skip("SKIP   NZ", BTFSC, 2), Skip("SKIP   Z", BTFSS, 2),
    {BCF}, {BSF}, {BTFSC}, {BTFSS},
    {TRIS},
};
// clang-format on

std::string OperandText(isa::OperandForm form, unsigned v) {
    using common::Hex2;
    using enum isa::OperandForm;
    switch (form) {
    case None:
        return {};
    case Address:
        return common::Hex4(v & 0x07FF) + "H";
    case File:
        return Hex2(v & 0x7F) + "H";
    case FileDest:
        return Hex2(v & 0x7F) + ((v & 0x80) ? "H, F" : "H, W");
    case FileBit:
        return Hex2(v & 0x7F) + "H, " + Hex2((v >> 7) & 7);
    case Literal:
        return Hex2(v & 0xFF) + "H";
    case Tris:
        return Hex2(v & 7);
    }
    return {};
}

// The mnemonic, padded to 7 characters when operands follow.
std::string Spelling(const isa::Instruction& instruction) {
    std::string text(instruction.name);
    if (instruction.form != isa::OperandForm::None) text.resize(7, ' ');
    return text;
}

} // namespace

std::string DecodeWord(std::uint16_t word) {
    for (const DecodeRow& row : DecodeOrder) {
        if (!row.SkipText.empty()) {
            if (word == row.SkipWord) return std::string(row.SkipText);
            continue;
        }
        const isa::Instruction& instruction = isa::Lookup(row.Instruction);
        if ((word & instruction.mask) == instruction.opcode)
            return Spelling(instruction) + OperandText(instruction.form, word);
    }
    return "???";
}

} // namespace reasm

#include "reasm/decode_word.h"

#include "common/hex_text.h"

#include <string_view>

namespace reasm {

namespace {

// How the operand follows the mnemonic.
enum class Operand {
    None,     // the text alone
    Address,  // Hex4(v and 07FFH) + "H"
    File,     // Hex2(v and 7FH) + "H"
    FileDest, // file + ", F" or ", W" after bit 7
    FileBit,  // file + ", " + Hex2 of bits 7 to 9
    Literal,  // Hex2(v and FFH) + "H"
    TrisPort, // Hex2(v and 7)
};

struct DecodeRow {
    std::uint16_t Mask;
    std::uint16_t Code;
    std::string_view Text;
    Operand Kind;
};

// The first row whose (v and Mask) = Code decides; the order settles the overlaps.
// The SKIP rows compare the whole word, every other mask drops bits 14 and 15.
// clang-format off
constexpr DecodeRow DecodeTable[] = {
    {0x3800, 0x2800, "GOTO   ", Operand::Address},
    {0x3800, 0x2000, "CALL   ", Operand::Address},
    {0x3F9F, 0x0000, "NOP", Operand::None},
    {0x3F80, 0x0100, "CLRW", Operand::None},
    {0x3FFF, 0x0009, "RETFIE", Operand::None},
    {0x3FFF, 0x0008, "RETURN", Operand::None},
    {0x3FFF, 0x0063, "SLEEP", Operand::None},
    {0x3FFF, 0x0062, "OPTION", Operand::None},
    {0x3FFF, 0x0064, "CLRWDT", Operand::None},
    {0x3F80, 0x0180, "CLRF   ", Operand::File},
    {0x3F80, 0x0080, "MOVWF  ", Operand::File},
    {0x3F00, 0x0700, "ADDWF  ", Operand::FileDest},
    {0x3F00, 0x0500, "ANDWF  ", Operand::FileDest},
    {0x3F00, 0x0900, "COMF   ", Operand::FileDest},
    {0x3F00, 0x0300, "DECF   ", Operand::FileDest},
    {0x3F00, 0x0B00, "DECFSZ ", Operand::FileDest},
    {0x3F00, 0x0A00, "INCF   ", Operand::FileDest},
    {0x3F00, 0x0F00, "INCFSZ ", Operand::FileDest},
    {0x3F00, 0x0400, "IORWF  ", Operand::FileDest},
    {0x3F00, 0x0800, "MOVF   ", Operand::FileDest},
    {0x3F00, 0x0D00, "RLF    ", Operand::FileDest},
    {0x3F00, 0x0C00, "RRF    ", Operand::FileDest},
    {0x3F00, 0x0200, "SUBWF  ", Operand::FileDest},
    {0x3F00, 0x0E00, "SWAPF  ", Operand::FileDest},
    {0x3F00, 0x0600, "XORWF  ", Operand::FileDest},
    {0x3F00, 0x3900, "ANDLW  ", Operand::Literal},
    {0x3F00, 0x3800, "IORLW  ", Operand::Literal},
    {0x3F00, 0x3A00, "XORLW  ", Operand::Literal},
    {0x3E00, 0x3E00, "ADDLW  ", Operand::Literal},
    {0x3E00, 0x3C00, "SUBLW  ", Operand::Literal},
    {0x3C00, 0x3000, "MOVLW  ", Operand::Literal},
    {0x3C00, 0x3400, "RETLW  ", Operand::Literal},
    {0xFFFF, 0x1803, "SKIP   NC", Operand::None},
    {0xFFFF, 0x1C03, "SKIP   C", Operand::None},
    {0xFFFF, 0x1883, "SKIP   NDIGC", Operand::None},
    {0xFFFF, 0x1C83, "SKIP   DIGC", Operand::None},
    {0xFFFF, 0x1903, "SKIP   NZ", Operand::None},
    {0xFFFF, 0x1D03, "SKIP   Z", Operand::None},
    {0x3C00, 0x1000, "BCF    ", Operand::FileBit},
    {0x3C00, 0x1400, "BSF    ", Operand::FileBit},
    {0x3C00, 0x1800, "BTFSC  ", Operand::FileBit},
    {0x3C00, 0x1C00, "BTFSS  ", Operand::FileBit},
    {0x3FF8, 0x0060, "TRIS   ", Operand::TrisPort},
};
// clang-format on

std::string OperandText(Operand kind, unsigned v) {
    using common::Hex2;
    switch (kind) {
    case Operand::None:
        return {};
    case Operand::Address:
        return common::Hex4(v & 0x07FF) + "H";
    case Operand::File:
        return Hex2(v & 0x7F) + "H";
    case Operand::FileDest:
        return Hex2(v & 0x7F) + ((v & 0x80) ? "H, F" : "H, W");
    case Operand::FileBit:
        return Hex2(v & 0x7F) + "H, " + Hex2((v >> 7) & 7);
    case Operand::Literal:
        return Hex2(v & 0xFF) + "H";
    case Operand::TrisPort:
        return Hex2(v & 7);
    }
    return {};
}

} // namespace

std::string DecodeWord(std::uint16_t word) {
    for (const DecodeRow& row : DecodeTable)
        if ((word & row.Mask) == row.Code)
            return std::string(row.Text) + OperandText(row.Kind, word);
    return "???";
}

} // namespace reasm

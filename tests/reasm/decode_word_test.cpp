#include "reasm/decode_word.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    std::uint16_t Word;
    const char* Text;
};

// In the order of the decode rows; overlaps and bits 14 and 15 next to the row they touch.
// clang-format off
constexpr DecodeCase DecodeCases[] = {
    {0x2805, "GOTO   0005H"},
    {0xEFFF, "GOTO   07FFH"},
    {0x2000, "CALL   0000H"},
    {0x27FF, "CALL   07FFH"},
    {0x0000, "NOP"},
    {0x0020, "NOP"},
    {0x0040, "NOP"},
    {0x0060, "NOP"}, // before TRIS 00
    {0xC000, "NOP"},
    {0x0100, "CLRW"},
    {0x0103, "CLRW"},
    {0x017F, "CLRW"},
    {0x0009, "RETFIE"},
    {0x0008, "RETURN"},
    {0x0063, "SLEEP"},
    {0x0062, "OPTION"},
    {0x4064, "CLRWDT"},
    {0x0183, "CLRF   03H"},
    {0x01FF, "CLRF   7FH"},
    {0x0080, "MOVWF  00H"},
    {0x00FF, "MOVWF  7FH"},
    {0x0703, "ADDWF  03H, W"},
    {0x07A0, "ADDWF  20H, F"},
    {0x05FF, "ANDWF  7FH, F"},
    {0x0901, "COMF   01H, W"},
    {0x0381, "DECF   01H, F"},
    {0x0B0C, "DECFSZ 0CH, W"},
    {0x0A8C, "INCF   0CH, F"},
    {0x0F0C, "INCFSZ 0CH, W"},
    {0x0405, "IORWF  05H, W"},
    {0x0885, "MOVF   05H, F"},
    {0x0D06, "RLF    06H, W"},
    {0x0C86, "RRF    06H, F"},
    {0x0210, "SUBWF  10H, W"},
    {0x0E90, "SWAPF  10H, F"},
    {0x0683, "XORWF  03H, F"},
    {0x39FF, "ANDLW  FFH"},
    {0x3800, "IORLW  00H"},
    {0x3A5A, "XORLW  5AH"},
    {0x3E01, "ADDLW  01H"},
    {0x3FFF, "ADDLW  FFH"},
    {0xFFFF, "ADDLW  FFH"},
    {0x3C10, "SUBLW  10H"},
    {0x3D10, "SUBLW  10H"},
    {0x30FF, "MOVLW  FFH"},
    {0x3312, "MOVLW  12H"},
    {0x3441, "RETLW  41H"},
    {0x3741, "RETLW  41H"},
    {0x1803, "SKIP   NC"},
    {0x1C03, "SKIP   C"},
    {0x1883, "SKIP   NDIGC"},
    {0x1C83, "SKIP   DIGC"},
    {0x1903, "SKIP   NZ"},
    {0x1D03, "SKIP   Z"},
    {0x1283, "BCF    03H, 05"},
    {0x1683, "BSF    03H, 05"},
    {0x1983, "BTFSC  03H, 03"},
    {0x1A03, "BTFSC  03H, 04"},
    {0x1804, "BTFSC  04H, 00"},
    {0xD803, "BTFSC  03H, 00"}, // a SKIP word only when bits 14 and 15 are clear
    {0x9D03, "BTFSS  03H, 02"},
    {0x1FFF, "BTFSS  7FH, 07"},
    {0x0061, "TRIS   01"},
    {0x0065, "TRIS   05"},
    {0x0066, "TRIS   06"},
    {0x4067, "TRIS   07"},
    {0x0001, "???"},
    {0x0010, "???"},
    {0x0068, "???"},
    {0x3B00, "???"},
    {0x3BFF, "???"},
};
// clang-format on

TEST(DecodeWord, GivesTheTextOfTheFirstMatchingRow) {
    for (const DecodeCase& c : DecodeCases)
        EXPECT_EQ(reasm::DecodeWord(c.Word), c.Text) << std::hex << "word 0x" << c.Word;
}

} // namespace

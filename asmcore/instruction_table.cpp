#include "asmcore/instruction_table.h"

#include "asmcore/core_state.h"
#include "asmcore/directives.h"
#include "asmcore/encoders.h"
#include "asmcore/messages.h"

namespace asmcore {

// clang-format off
const std::array<InstructionEntry, 44> InstructionTable = {{
    {"ADDLW",   PrepareLine, EncodeLiteral,  0x3E00, 1, 1},
    {"ADDWF",   PrepareLine, EncodeFileDest, 0x0700, 1, 2},
    {"ANDLW",   PrepareLine, EncodeLiteral,  0x3900, 1, 1},
    {"ANDWF",   PrepareLine, EncodeFileDest, 0x0500, 1, 2},
    {"BCF",     PrepareLine, EncodeFileBit,  0x1000, 1, 2},
    {"BSF",     PrepareLine, EncodeFileBit,  0x1400, 1, 2},
    {"BTFSC",   PrepareLine, EncodeFileBit,  0x1800, 1, 2},
    {"BTFSS",   PrepareLine, EncodeFileBit,  0x1C00, 1, 2},
    {"CALL",    PrepareLine, EncodeJump,     0x2000, 1, 1},
    {"CLRF",    PrepareLine, EncodeFile,     0x0180, 1, 1},
    {"CLRW",    PrepareLine, PrepareLine,    0x0100, 1, 0},
    {"CLRWDT",  PrepareLine, PrepareLine,    0x0064, 1, 0},
    {"COMF",    PrepareLine, EncodeFileDest, 0x0900, 1, 2},
    {"DATA",    SizeData,    EncodeData,     0,      0, AnyOperandCount},
    {"DECF",    PrepareLine, EncodeFileDest, 0x0300, 1, 2},
    {"DECFSZ",  PrepareLine, EncodeFileDest, 0x0B00, 1, 2},
    {"END",     DoEnd,       DoEnd,          0,      0, 0},
    {"EQU",     DefineEqu,   ListEqu,        0,      0, 1},
    {"GOTO",    PrepareLine, EncodeJump,     0x2800, 1, 1},
    {"INCF",    PrepareLine, EncodeFileDest, 0x0A00, 1, 2},
    {"INCFSZ",  PrepareLine, EncodeFileDest, 0x0F00, 1, 2},
    {"INCLUDE", DoInclude,   DoInclude,      0,      0, 1},
    {"IORLW",   PrepareLine, EncodeLiteral,  0x3800, 1, 1},
    {"IORWF",   PrepareLine, EncodeFileDest, 0x0400, 1, 2},
    {"MOVF",    PrepareLine, EncodeFileDest, 0x0800, 1, 2},
    {"MOVLW",   PrepareLine, EncodeLiteral,  0x3000, 1, 1},
    {"MOVWF",   PrepareLine, EncodeFile,     0x0080, 1, 1},
    {"NOP",     PrepareLine, PrepareLine,    0x0000, 1, 0},
    {"OPTION",  PrepareLine, PrepareLine,    0x0062, 1, 0},
    {"ORG",     DoOrg,       DoOrg,          0,      0, 1},
    {"RETFIE",  PrepareLine, PrepareLine,    0x0009, 1, 0},
    {"RETLW",   PrepareLine, EncodeLiteral,  0x3400, 1, 1},
    {"RETURN",  PrepareLine, PrepareLine,    0x0008, 1, 0},
    {"RLF",     PrepareLine, EncodeFileDest, 0x0D00, 1, 2},
    {"RRF",     PrepareLine, EncodeFileDest, 0x0C00, 1, 2},
    {"SKIP",    PrepareLine, EncodeSkip,     0x1803, 1, 1},
    {"SLEEP",   PrepareLine, PrepareLine,    0x0063, 1, 0},
    {"SUBLW",   PrepareLine, EncodeLiteral,  0x3C00, 1, 1},
    {"SUBWF",   PrepareLine, EncodeFileDest, 0x0200, 1, 2},
    {"SWAPF",   PrepareLine, EncodeFileDest, 0x0E00, 1, 2},
    {"TITLE",   PrepareLine, PrepareLine,    0,      0, AnyOperandCount},
    {"TRIS",    PrepareLine, EncodeTris,     0x0060, 1, 1},
    {"XORLW",   PrepareLine, EncodeLiteral,  0x3A00, 1, 1},
    {"XORWF",   PrepareLine, EncodeFileDest, 0x0600, 1, 2},
}};
// clang-format on

bool FindMnemonic() {
    for (std::size_t i = 0; i < InstructionTable.size(); ++i) {
        if (InstructionTable[i].name == Mnemonic) {
            EntryIndex = static_cast<std::uint16_t>(i + 1);
            return true;
        }
    }
    SetErrorText(messages::IllegalOperation);
    return false;
}

const InstructionEntry& CurrentEntry() {
    return InstructionTable[EntryIndex - 1];
}

} // namespace asmcore

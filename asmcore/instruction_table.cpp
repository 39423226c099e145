#include "asmcore/instruction_table.h"

#include "asmcore/core_state.h"
#include "asmcore/directives.h"
#include "asmcore/encoders.h"
#include "asmcore/messages.h"
#include "asmcore/scanner.h"
#include "isa/instruction_set.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace asmcore {

namespace {

using enum isa::Mnemonic;

// The encoder that puts the operands of a form into the word.
constexpr void (*EncoderOf(isa::OperandForm form))() {
    switch (form) {
    case isa::OperandForm::None:
        return PrepareLine;
    case isa::OperandForm::File:
        return EncodeFile;
    case isa::OperandForm::FileDest:
        return EncodeFileDest;
    case isa::OperandForm::FileBit:
        return EncodeFileBit;
    case isa::OperandForm::Literal:
        return EncodeLiteral;
    case isa::OperandForm::Address:
        return EncodeJump;
    case isa::OperandForm::Tris:
        return EncodeTris;
    }
    return PrepareLine;
}

constexpr std::uint16_t OperandCountOf(isa::OperandForm form) {
    switch (form) {
    case isa::OperandForm::None:
        return 0;
    case isa::OperandForm::FileDest:
    case isa::OperandForm::FileBit:
        return 2;
    default:
        return 1;
    }
}

// A machine instruction's row: one word, its code and operands from the instruction set.
constexpr InstructionEntry Machine(isa::Mnemonic mnemonic) {
    const isa::Instruction& instruction = isa::Lookup(mnemonic);
    return {instruction.name,   PrepareLine, EncoderOf(instruction.form),
            instruction.opcode, 1,           OperandCountOf(instruction.form)};
}

// SKIP's base word is BTFSC on the STATUS register's carry bit; the condition adds the rest.
constexpr std::uint16_t StatusRegister = 3;
constexpr std::uint16_t SkipBase = isa::Lookup(BTFSC).opcode | StatusRegister;

// clang-format off
constexpr InstructionEntry Rows[] = {
    Machine(ADDLW),
    Machine(ADDWF),
    Machine(ANDLW),
    Machine(ANDWF),
    Machine(BCF),
    Machine(BSF),
    Machine(BTFSC),
    Machine(BTFSS),
    Machine(CALL),
    Machine(CLRF),
    Machine(CLRW),
    Machine(CLRWDT),
    Machine(COMF),
    {"DATA",    SizeData,    EncodeData,     0,        0, ManyOperands},
    Machine(DECF),
    Machine(DECFSZ),
    {"END",     DoEnd,       DoEnd,          0,        0, 0},
    {"EQU",     DefineEqu,   ListEqu,        0,        0, 1},
    Machine(GOTO),
    Machine(INCF),
    Machine(INCFSZ),
    {"INCLUDE", DoInclude,   DoInclude,      0,        0, 1},
    Machine(IORLW),
    Machine(IORWF),
    Machine(MOVF),
    Machine(MOVLW),
    Machine(MOVWF),
    Machine(NOP),
    Machine(OPTION),
    {"ORG",     DoOrg,       DoOrg,          0,        0, 1},
    Machine(RETFIE),
    Machine(RETLW),
    Machine(RETURN),
    Machine(RLF),
    Machine(RRF),
    {"SKIP",    PrepareLine, EncodeSkip,     SkipBase, 1, 1},
    Machine(SLEEP),
    Machine(SUBLW),
    Machine(SUBWF),
    Machine(SWAPF),
    {"TITLE",   PrepareLine, PrepareLine,    0,        0, ManyOperands},
    Machine(TRIS),
    Machine(XORLW),
    Machine(XORWF),
};
// clang-format on

} // namespace

const std::span<const InstructionEntry> InstructionTable{Rows};

namespace {

// The lookup of a name: its characters, case-folded, packed into one number; a multiplicative
// hash of that number, perfect on the table's names, picks the one row the name can be, and
// a single comparison of numbers decides.
constexpr std::size_t SlotBits = 8;
constexpr std::size_t HashSlots = std::size_t{1} << SlotBits;
static_assert(std::size(Rows) < 256, "row numbers are kept in a byte");
// The editor's colouring finds a name by a binary search of the table.
static_assert(std::ranges::is_sorted(Rows, {}, &InstructionEntry::name), "rows in name order");

constexpr std::size_t LongestName = [] {
    std::size_t longest = 0;
    for (const InstructionEntry& row : Rows)
        longest = std::max(longest, row.name.size());
    return longest;
}();
static_assert(LongestName <= sizeof(std::uint64_t), "a name packs into one number");

// The names are letters only: a byte with 20H set is a lower-case letter only where it was a
// letter in either case, so names whose bytes all have it set are equal just where the
// names are equal in either case.
static_assert(std::ranges::all_of(Rows,
                                  [](const InstructionEntry& row) {
                                      return std::ranges::all_of(
                                          row.name, [](char ch) { return ch >= 'A' && ch <= 'Z'; });
                                  }),
              "names of letters only");

// The first length bytes of eight, each with 20H set.
constexpr std::uint64_t FoldedBytes(std::uint64_t bytes, std::size_t length) {
    bytes |= 0x2020202020202020u;
    return length < sizeof bytes ? bytes & ((std::uint64_t{1} << (8 * length)) - 1) : bytes;
}

// The bytes of a name of at most eight characters, the first in the lowest byte, folded.
constexpr std::uint64_t NameKey(std::string_view name) {
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        bytes |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return FoldedBytes(bytes, name.size());
}

// NameKey of a name of at most eight characters: where eight bytes from its first lie
// within LineText, they are loaded at once.
std::uint64_t NameKeyOf(std::string_view name) {
    std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(name.data()) -
                            reinterpret_cast<std::uintptr_t>(LineText.data());
    if (std::endian::native != std::endian::little ||
        offset + sizeof(std::uint64_t) > LineText.size())
        return NameKey(name);
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, name.data(), sizeof bytes);
    return FoldedBytes(bytes, name.size());
}

constexpr std::size_t HashSlot(std::uint64_t key, std::uint64_t multiplier) {
    return static_cast<std::size_t>((key * multiplier) >> (64 - SlotBits));
}

// The row number (1-based, 0 for none) of each slot under one multiplier; empty when two
// names would share a slot.
constexpr std::optional<std::array<std::uint8_t, HashSlots>> SlotRows(std::uint64_t multiplier) {
    std::array<std::uint8_t, HashSlots> rows{};
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        std::uint8_t& row = rows[HashSlot(NameKey(Rows[i].name), multiplier)];
        if (row != 0) return std::nullopt;
        row = static_cast<std::uint8_t>(i + 1);
    }
    return rows;
}

// The first odd multiple of the golden ratio's 64-bit fraction that gives every name a slot
// of its own.
constexpr std::uint64_t Multiplier = [] {
    constexpr std::uint64_t golden = 0x9E3779B97F4A7C15u;
    std::uint64_t multiplier = golden;
    while (!SlotRows(multiplier | 1))
        multiplier += golden;
    return multiplier | 1;
}();

constexpr std::array<std::uint8_t, HashSlots> RowOfSlot = *SlotRows(Multiplier);

constexpr std::array<std::uint64_t, std::size(Rows)> RowKeys = [] {
    std::array<std::uint64_t, std::size(Rows)> keys{};
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        keys[i] = NameKey(Rows[i].name);
    return keys;
}();

} // namespace

bool FindMnemonic() {
    if (Mnemonic.size() <= LongestName) {
        std::uint64_t key = NameKeyOf(Mnemonic);
        std::uint8_t row = RowOfSlot[HashSlot(key, Multiplier)];
        if (row != 0 && RowKeys[row - 1] == key && Rows[row - 1].name.size() == Mnemonic.size()) {
            EntryIndex = row;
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

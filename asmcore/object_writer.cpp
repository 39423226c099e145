#include "asmcore/object_writer.h"

#include "asmcore/core_state.h"
#include "common/hex_text.h"

#include <algorithm>
#include <array>

namespace asmcore {

namespace {

constexpr std::size_t RecordHeader = 4; // count, address high, address low, type
constexpr std::uint16_t RecordCapacity = 16;

std::array<std::uint8_t, 21> HexRecord{};
std::uint16_t RecordFill = 0;
std::uint16_t NextByteAddress = 0;
std::uint16_t ChecksumSum = 0;
std::array<char, 1 + 2 * HexRecord.size() + 2> RecordLine; // ":", the digits, CR LF

} // namespace

void ResetObjectWriter() {
    HexRecord.fill(0);
    RecordFill = 0;
    NextByteAddress = 0;
    ChecksumSum = 0;
}

void StartRecord(std::uint16_t address) {
    HexRecord.fill(0);
    HexRecord[1] = static_cast<std::uint8_t>(address >> 8);
    HexRecord[2] = static_cast<std::uint8_t>(address & 0xFF);
    NextByteAddress = address;
    RecordFill = 0;
    ChecksumSum = 0;
}

void FlushRecord() {
    std::size_t checksumAt = RecordHeader + RecordFill;
    char* out = RecordLine.data();
    *out++ = ':';
    ChecksumSum = 0;
    for (std::size_t i = 0; i < checksumAt; ++i) {
        ChecksumSum += HexRecord[i];
        out = common::PutHex2(out, HexRecord[i]);
    }
    HexRecord[checksumAt] = static_cast<std::uint8_t>((0 - ChecksumSum) & 0xFF);
    out = common::PutHex2(out, HexRecord[checksumAt]);
    *out++ = '\r';
    *out++ = '\n';
    Hooks.WriteObject({RecordLine.data(), static_cast<std::size_t>(out - RecordLine.data())});
}

namespace {

// The bytes at the record's end, which has room for them.
template <std::size_t count>
inline void AppendToRecord(const std::array<std::uint8_t, count>& bytes) {
    std::copy(bytes.begin(), bytes.end(), HexRecord.begin() + RecordHeader + RecordFill);
    RecordFill = static_cast<std::uint16_t>(RecordFill + count);
    NextByteAddress = static_cast<std::uint16_t>(NextByteAddress + count);
    HexRecord[0] = static_cast<std::uint8_t>(HexRecord[0] + count);
}

} // namespace

void PutObjectByte(std::uint8_t byte, std::uint16_t address) {
    if (RecordFill == 0) {
        StartRecord(address);
    } else if (address != NextByteAddress) {
        FlushRecord();
        StartRecord(address);
    }
    AppendToRecord(std::array{byte});
    if (RecordFill == RecordCapacity) {
        FlushRecord();
        StartRecord(address);
    }
}

namespace {

// The words from the one at that byte address on, each byte as PutObjectByte puts it.
[[gnu::noinline]] void EmitWordBytes(std::uint16_t address, std::span<const std::uint16_t> words) {
    for (std::uint16_t word : words) {
        PutObjectByte(static_cast<std::uint8_t>(word & 0xFF), address++);
        PutObjectByte(static_cast<std::uint8_t>(word >> 8), address++);
    }
}

} // namespace

void EmitWords(std::uint16_t wordAddress, std::span<const std::uint16_t> words) {
    auto address = static_cast<std::uint16_t>(2 * wordAddress);
    // Mostly a word continues the record and fills it not: both bytes go in at once, as
    // PutObjectByte would put them, with no call in the way. From the first other word on,
    // byte by byte.
    std::size_t taken = 0;
    for (; taken < words.size(); ++taken) {
        if (RecordFill == 0 || address != NextByteAddress || RecordFill + 2 >= RecordCapacity)
            return EmitWordBytes(address, words.subspan(taken));
        std::uint16_t word = words[taken];
        AppendToRecord(std::array{static_cast<std::uint8_t>(word & 0xFF),
                                  static_cast<std::uint8_t>(word >> 8)});
        address = static_cast<std::uint16_t>(address + 2);
    }
}

void EmitLineWords() {
    EmitWords(LocationCounter, std::span(LineWords).subspan(1, LineWordCount));
}

void FinishObject() {
    if (RecordFill != 0) FlushRecord();
    Hooks.WriteObject(":00000001FF\r\n");
}

} // namespace asmcore

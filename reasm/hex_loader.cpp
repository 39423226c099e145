#include "reasm/hex_loader.h"

#include "common/cp437.h"
#include "common/hex_text.h"
#include "common/run_time_error.h"

#include <cstdint>
#include <cstdio>

namespace reasm {

using common::operator""_cp437;

namespace {

constexpr unsigned DataRecordType = 0;
constexpr unsigned EndRecordType = 1;
constexpr unsigned SegmentAddressType = 2;
constexpr unsigned StartSegmentType = 3;
constexpr unsigned LinearAddressType = 4;
constexpr unsigned StartLinearType = 5;

// The line being parsed and the index of its next character.
struct HexCursor {
    std::string_view HexLine;
    std::size_t HexPos = 0;

    [[noreturn]] void HexFatal(std::string_view message) const {
        throw HexError{std::string(HexLine), std::string(message)};
    }

    unsigned ReadHexDigit() {
        if (HexPos >= HexLine.size()) HexFatal("Zeilenende zu früh"_cp437);
        char c = HexLine[HexPos++];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        HexFatal("kein Hex-Zeichen!");
    }

    unsigned ReadHexByte() {
        unsigned high = ReadHexDigit();
        return high << 4 | ReadHexDigit();
    }

    // Skips everything before the first ':' and the ':' itself.
    void SkipToRecord() {
        while (HexPos + 1 < HexLine.size() && HexLine[HexPos] != ':')
            ++HexPos;
        if (HexPos >= HexLine.size() || HexLine[HexPos] != ':') HexFatal("kein \":\"");
        ++HexPos;
    }
};

struct RecordHeader {
    unsigned Length;
    unsigned Address;
    unsigned Type;
};

RecordHeader ReadHeader(HexCursor& cursor) {
    cursor.SkipToRecord();
    unsigned length = cursor.ReadHexByte();
    unsigned address = cursor.ReadHexByte() << 8;
    address |= cursor.ReadHexByte();
    return {length, address, cursor.ReadHexByte()};
}

// The words of the device: program memory, the ID locations and the configuration word.
bool IsDeviceWord(std::uint64_t wordAddress) {
    return wordAddress <= LastProgramWord ||
           (wordAddress >= FirstIdWord && wordAddress < FirstIdWord + IdWordCount) ||
           wordAddress == ConfigurationWordAddress;
}

// At least four upper-case hex digits and an "H".
std::string WordAddressText(std::uint64_t wordAddress) {
    char text[24];
    std::snprintf(text, sizeof text, "%04llXH", static_cast<unsigned long long>(wordAddress));
    return text;
}

template <typename LoadLine> void LoadLines(common::DosTextReader& hexFile, LoadLine loadLine) {
    std::string hexLine;
    bool endSeen = false;
    while (!endSeen && !hexFile.AtEnd()) {
        if (!hexFile.ReadLine(hexLine)) throw common::IoFailure{hexFile.Error(), hexFile.Name()};
        endSeen = loadLine(hexLine);
    }
    if (hexFile.Error() != 0) throw common::IoFailure{hexFile.Error(), hexFile.Name()};
}

} // namespace

bool LoadHexLine(std::string_view hexLine, ProgramMemory& memory) {
    HexCursor cursor{hexLine};
    RecordHeader header = ReadHeader(cursor);
    if (header.Type == EndRecordType) return true;
    // Every other record type is data; the checksum is never read.
    unsigned loadAddress = header.Address;
    for (unsigned i = 0; i < header.Length; ++i) {
        unsigned byte = cursor.ReadHexByte();
        if (loadAddress > HighestLoadAddress) cursor.HexFatal("Adr außer Bereich"_cp437);
        memory.ProgramImage[loadAddress] = static_cast<std::uint8_t>(byte);
        memory.WordUsed[loadAddress / 2] = true;
        ++loadAddress;
    }
    return false;
}

void LoadHexFile(common::DosTextReader& hexFile, ProgramMemory& memory) {
    LoadLines(hexFile, [&](std::string_view line) { return LoadHexLine(line, memory); });
}

bool DeviceHexLoader::LoadLine(std::string_view hexLine, ProgramMemory& memory) {
    HexCursor cursor{hexLine};
    RecordHeader header = ReadHeader(cursor);
    switch (header.Type) {
    case EndRecordType:
        return true;
    case SegmentAddressType:
    case LinearAddressType: {
        if (header.Length != 2) cursor.HexFatal("Adresssatz ohne 2 Bytes");
        std::uint32_t upper = cursor.ReadHexByte() << 8;
        upper |= cursor.ReadHexByte();
        addressBase_ = header.Type == LinearAddressType ? upper << 16 : upper << 4;
        return false;
    }
    case StartSegmentType:
    case StartLinearType:
        return false; // a start address means nothing to the device, which starts at 0
    case DataRecordType:
        break;
    default:
        cursor.HexFatal("Satzart " + common::Hex2(header.Type) + "H unbekannt");
    }
    std::uint64_t loadAddress = std::uint64_t{addressBase_} + header.Address;
    for (unsigned i = 0; i < header.Length; ++i, ++loadAddress) {
        unsigned byte = cursor.ReadHexByte();
        if (!IsDeviceWord(loadAddress / 2))
            cursor.HexFatal(
                "Wort " + WordAddressText(loadAddress / 2) +
                std::string(" liegt außerhalb des Programmspeichers (0000H-03FFH)"_cp437));
        memory.ProgramImage[loadAddress] = static_cast<std::uint8_t>(byte);
        memory.WordUsed[loadAddress / 2] = true;
    }
    return false;
}

void LoadDeviceHexFile(common::DosTextReader& hexFile, ProgramMemory& memory) {
    DeviceHexLoader loader;
    LoadLines(hexFile, [&](std::string_view line) { return loader.LoadLine(line, memory); });
}

std::uint16_t ConfigurationWord(const ProgramMemory& memory) {
    if (!memory.WordUsed[ConfigurationWordAddress]) return ErasedConfigurationWord;
    return memory.Word(ConfigurationWordAddress) & ErasedConfigurationWord;
}

} // namespace reasm

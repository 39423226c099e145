#include "reasm/hex_loader.h"

#include "common/cp437.h"
#include "common/run_time_error.h"

#include <cstdint>

namespace reasm {

using common::operator""_cp437;

namespace {

constexpr std::uint8_t EndRecordType = 1;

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

} // namespace

bool LoadHexLine(std::string_view hexLine, ProgramMemory& memory) {
    HexCursor cursor{hexLine};
    cursor.SkipToRecord();
    unsigned recordLength = cursor.ReadHexByte();
    unsigned loadAddress = cursor.ReadHexByte() << 8;
    loadAddress |= cursor.ReadHexByte();
    if (cursor.ReadHexByte() == EndRecordType) return true;
    // Every other record type is data; the checksum is never read.
    for (unsigned i = 0; i < recordLength; ++i) {
        unsigned byte = cursor.ReadHexByte();
        if (loadAddress > HighestLoadAddress) cursor.HexFatal("Adr außer Bereich"_cp437);
        memory.ProgramImage[loadAddress] = static_cast<std::uint8_t>(byte);
        memory.WordUsed[loadAddress / 2] = true;
        ++loadAddress;
    }
    return false;
}

void LoadHexFile(common::DosTextReader& hexFile, ProgramMemory& memory) {
    std::string hexLine;
    bool endSeen = false;
    while (!endSeen && !hexFile.AtEnd()) {
        if (!hexFile.ReadLine(hexLine)) common::RunTimeError(hexFile.Error(), hexFile.Name());
        endSeen = LoadHexLine(hexLine, memory);
    }
    if (hexFile.Error() != 0) common::RunTimeError(hexFile.Error(), hexFile.Name());
}

} // namespace reasm

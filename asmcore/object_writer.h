// Intel HEX output: data records of up to 16 bytes at byte addresses, then the end record.
#pragma once

#include <cstdint>
#include <span>

namespace asmcore {

// Empty record, next byte address 0; at the start of pass 2.
void ResetObjectWriter();
// Words placed from wordAddress on, at byte address 2 x wordAddress, low byte first.
void EmitWords(std::uint16_t wordAddress, std::span<const std::uint16_t> words);
// The line's words at LocationCounter.
void EmitLineWords();
// The pending record, if any, and the end record.
void FinishObject();

void StartRecord(std::uint16_t address);
void PutObjectByte(std::uint8_t byte, std::uint16_t address);
void FlushRecord();

} // namespace asmcore

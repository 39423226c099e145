// Fixed-width hexadecimal and binary forms used by listings and reassembly.
#pragma once

#include <cstdint>
#include <string>

namespace common {

// Two upper-case hex digits of the low byte.
std::string Hex2(unsigned value);
// Four upper-case hex digits of the low 16 bits.
std::string Hex4(unsigned value);
// Bits 13..0 shaped "00 0000 0000 0000".
std::string Bin14(unsigned value);

// The same forms appended to a text, for writers that reuse one buffer.
void AppendHex2(std::string& text, unsigned value);
void AppendHex4(std::string& text, unsigned value);
void AppendBin14(std::string& text, unsigned value);

} // namespace common

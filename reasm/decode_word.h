// The instruction text of a PIC16C71 program word.
#pragma once

#include <cstdint>
#include <string>

namespace reasm {

std::string DecodeWord(std::uint16_t word);

} // namespace reasm

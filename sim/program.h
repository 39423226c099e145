// The program memory a machine is loaded with.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace sim {

inline constexpr std::size_t ProgramSize = 1024;       // words, 000H to 3FFH
inline constexpr std::uint16_t ErasedWord = 0x3FFF;    // an unprogrammed EPROM word
inline constexpr std::uint16_t DefaultConfig = 0x3FFF; // the configuration word when none is given
inline constexpr std::uint16_t ResetVector = 0x000;
inline constexpr std::uint16_t InterruptVector = 0x004;

struct Program {
    Program() { Words.fill(ErasedWord); }

    std::array<std::uint16_t, ProgramSize> Words; // 14-bit words
    std::bitset<ProgramSize> Present;             // loaded from the file
};

} // namespace sim

// The program-memory image that the loader fills and the output files show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace reasm {

inline constexpr std::size_t ImageSize = 24576;        // bytes
inline constexpr std::size_t WordCount = 12288;        // program words, 0x0000 to 0x2FFF
inline constexpr unsigned HighestLoadAddress = 0x4FFE; // highest byte address a record may fill

struct ProgramMemory {
    ProgramMemory() {
        ProgramImage.fill(0xFF);
        WordUsed.fill(false);
    }

    // Word w: byte 2w is its low byte, byte 2w + 1 its high byte.
    std::uint16_t Word(std::size_t address) const {
        return static_cast<std::uint16_t>(ProgramImage[2 * address] | ProgramImage[2 * address + 1]
                                                                          << 8);
    }

    std::array<std::uint8_t, ImageSize> ProgramImage;
    std::array<bool, WordCount> WordUsed; // at least one byte of the word was loaded
};

} // namespace reasm

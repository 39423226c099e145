// The host side of include files: the open sources, main source at index 0.
#pragma once

#include "dos_text_file.h"

#include <array>
#include <cstdint>

namespace common {

inline constexpr int IncludeStackSize = 8; // the main source and 7 nested include files

struct IncludeStack {
    std::array<DosTextReader, IncludeStackSize> IncludeFiles;
    // Entry k: the line number with which file k goes on when its include file ends.
    std::array<std::int16_t, IncludeStackSize> ResumeLines{};
};

} // namespace common

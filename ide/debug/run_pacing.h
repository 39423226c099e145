// How a debugger's run shares the program loop with the rest of the IDE.
#pragma once

#include <chrono>
#include <cstdint>

namespace ide {

// The work of one idle turn, as host time and as simulated cycles (a bound that does not
// depend on the host's speed), and how often the debug windows show the running machine.
struct RunPacing {
    std::chrono::milliseconds SliceTime{15};
    std::uint64_t SliceCycles = UINT64_MAX;
    std::chrono::milliseconds RefreshTime{100};
};

} // namespace ide

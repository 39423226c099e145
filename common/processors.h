// The processors this process may run on.
#pragma once

namespace common {

// The processors of the process's affinity mask (which taskset and cpusets set), at least 1.
unsigned ProcessorsToRunOn();

} // namespace common

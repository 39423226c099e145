// The program's operator new, able to fail on request.
#pragma once

namespace asmtest {

// The next allocation through operator new throws std::bad_alloc.
void FailNextAllocation();

} // namespace asmtest

// Kept in a unit of its own so that no caller sees malloc and free inlined into new and delete.
#include "tests/asmcore/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {
bool FailNext = false;
}

void* operator new(std::size_t size) {
    if (FailNext) {
        FailNext = false;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size != 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace asmtest {

void FailNextAllocation() {
    FailNext = true;
}

} // namespace asmtest

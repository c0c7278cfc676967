// Replaces the global operator new of the test binary with a counting one.
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Grows only while a counter is alive and is never reset; each counter subtracts its own starting
// value.
long allocations = 0;
int counters = 0;

void* allocate(std::size_t size) {
    if (counters > 0) ++allocations;
    // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Memory now comes from malloc, so every form of delete has to end in free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ob::test {

// Counters may nest: one started at 10 and another at 13 report 5 and 2 once the total is 15.
AllocationCounter::AllocationCounter() : start_(allocations) {
    ++counters;
}

AllocationCounter::~AllocationCounter() {
    --counters;
}

long AllocationCounter::count() const {
    return allocations - start_;
}

} // namespace ob::test

// The replaced global allocator lives apart from the tests, so the compiler never pairs a call
// it inlined with a free it cannot see through.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
bool counting = false;
long allocations = 0;

void* allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace ob::test {

void AllocationCount::start() {
    allocations = 0;
    counting = true;
}

long AllocationCount::stop() {
    counting = false;
    return allocations;
}

} // namespace ob::test

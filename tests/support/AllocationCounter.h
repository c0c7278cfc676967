// Counts heap allocations, so that tests and benchmarks can show that a steady-state frame
// allocates nothing. Linking ob_allocation_counter replaces the program's global operator new
// and delete.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ob::test {

class AllocationCounter {
public:
    // Allocations made since the program started.
    static std::uint64_t allocations();
    static std::uint64_t allocatedBytes();
    // For allocators that bypass operator new (a library's own allocation hooks), so that
    // their allocations are counted too.
    static void count(std::size_t bytes);
};

// The allocations made from its construction on.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCounter::allocations()) {}
    std::uint64_t count() const { return AllocationCounter::allocations() - start_; }

private:
    std::uint64_t start_;
};

} // namespace ob::test

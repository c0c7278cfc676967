// Counts heap allocations, so that a benchmark can show that a steady-state frame allocates
// nothing. Linking ob_bench_support replaces the program's global operator new and delete.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ob::bench {

class AllocationCounter {
  public:
    // Allocations made since the program started.
    static std::uint64_t allocations();
    static std::uint64_t allocatedBytes();
    // For allocators that bypass operator new (a library's own allocation hooks), so that
    // their allocations are counted too.
    static void count(std::size_t bytes);
};

} // namespace ob::bench

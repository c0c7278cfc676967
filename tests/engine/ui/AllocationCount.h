// Counts the heap allocations of the test binary between start and stop (the binary's global
// allocator is replaced in AllocationCount.cpp).
#pragma once

namespace ob::test {

class AllocationCount {
public:
    static void start();
    // Allocations since start().
    static long stop();
};

} // namespace ob::test

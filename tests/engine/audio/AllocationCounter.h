// Counts the allocations of the test binary between start() and stop(), through a replaced
// global operator new, to show that steady frames allocate nothing.
#pragma once

namespace ob::test {

class AllocationCounter {
public:
    static void start();
    // The allocations since start().
    static long stop();
};

} // namespace ob::test

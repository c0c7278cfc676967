// Counts the C++ heap allocations made while it is alive, to show that a frame's preference
// work allocates nothing once its keys exist.
#pragma once

namespace ob::test {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;

  private:
    long start_;
};

} // namespace ob::test

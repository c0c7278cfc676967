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

    // Allocations made from inside a library set apart with LibrarySetAside.
    static std::uint64_t setAside();

private:
    friend class LibrarySetAside;
    static bool setAsideLibrary(const char* fragment);
    static void endSetAside();
};

// While it lives, the allocations made from inside the shared library whose file name contains
// `fragment` ("libopenal") count in AllocationCounter::setAside() instead of allocations(): for a
// library whose own allocations no caller can avoid, so that a test still sees every allocation
// of the code around it.
class LibrarySetAside {
public:
    explicit LibrarySetAside(const char* fragment) : found_(AllocationCounter::setAsideLibrary(fragment)) {}
    ~LibrarySetAside() { AllocationCounter::endSetAside(); }
    LibrarySetAside(const LibrarySetAside&) = delete;
    LibrarySetAside& operator=(const LibrarySetAside&) = delete;
    // False when no such library is loaded.
    bool found() const { return found_; }

private:
    bool found_;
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

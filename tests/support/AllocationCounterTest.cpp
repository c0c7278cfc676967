// The allocation counter sees every way a program or a library takes heap memory, and sets a
// library apart only while asked to.
#include "support/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <sqlite3.h>
#include <string>

namespace ob::test {
namespace {

// Kept where the optimiser must assume someone reads it, so no allocation is elided.
void* volatile sink = nullptr;

// One way of taking memory, with the name a failed check prints. Each callable frees what it took,
// so the cases leave nothing behind for one another.
struct AllocationCase {
    const char* name;
    std::function<void()> allocateAndFree;
};

TEST(AllocationCounterTest, CountsEveryWayOfAllocating) {
    const AllocationCase cases[] = {
        {"malloc",
         [] {
             sink = std::malloc(24);
             std::free(sink);
         }},
        {"calloc",
         [] {
             sink = std::calloc(3, 8);
             std::free(sink);
         }},
        {"realloc from null",
         [] {
             sink = std::realloc(nullptr, 40);
             std::free(sink);
         }},
        {"aligned_alloc",
         [] {
             sink = std::aligned_alloc(64, 128);
             std::free(sink);
         }},
        {"posix_memalign",
         [] {
             void* p = nullptr;
             // 32 is a power of two and a multiple of the pointer size, as posix_memalign demands.
             // The block lands in a plain local first because the address of a volatile pointer
             // does not convert to void**.
             ASSERT_EQ(posix_memalign(&p, 32, 96), 0);
             sink = p;
             std::free(p);
         }},
        {"strdup inside the C library",
         [] {
             sink = strdup("a string");
             std::free(sink);
         }},
        {"new",
         [] {
             // A hundred characters do not fit inside the string object, so this allocates twice:
             // the object and its text.
             auto p = std::make_unique<std::string>(100, 'x');
             sink = p.get();
         }},
        {"new[]",
         [] {
             auto p = std::make_unique<int[]>(50);
             sink = p.get();
         }},
        {"aligned new",
         [] {
             struct alignas(64) Wide {
                 char bytes[64];
             };
             auto p = std::make_unique<Wide>();
             sink = p.get();
         }},
        {"Bullet's allocator",
         [] {
             sink = btAlignedAlloc(48, 16);
             btAlignedFree(sink);
         }},
        {"SQLite's allocator",
         [] {
             sink = sqlite3_malloc(48);
             sqlite3_free(sink);
         }},
    };
    // SQLite sets itself up on first use. Doing that here keeps its setup allocations from passing
    // for the one its case has to show.
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
    for (const AllocationCase& c : cases) {
        const AllocationScope scope;
        c.allocateAndFree();
        // At least one, not exactly one, since a case may allocate more than once.
        EXPECT_GE(scope.count(), 1u) << c.name;
    }
    // Growing a block may move it: that is an allocation too.
    void* block = std::malloc(16);
    // Opened after the 16-byte malloc, so the realloc alone is counted.
    const AllocationScope growing;
    sink = block = std::realloc(block, 4096);
    EXPECT_EQ(growing.count(), 1u);
    std::free(block);
}

TEST(AllocationCounterTest, SetsALibraryApartOnlyWhileAsked) {
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
    {
        const LibrarySetAside sqlite("libsqlite3");
        ASSERT_TRUE(sqlite.found());
        // The set-aside total is never reset, so only its growth from here means anything.
        const std::uint64_t before = AllocationCounter::setAside();
        const AllocationScope scope;
        sink = sqlite3_malloc(48);
        sqlite3_free(sink);
        EXPECT_EQ(scope.count(), 0u);
        EXPECT_EQ(AllocationCounter::setAside(), before + 1);
        // The program's own allocations still count.
        sink = std::malloc(8);
        std::free(sink);
        // The scope has been open since before the SQLite call, so a count of exactly one shows
        // that only the 8-byte malloc entered it.
        EXPECT_EQ(scope.count(), 1u);
    }
    // The guard ended with the block above and cleared its code ranges, so the same SQLite call is
    // counted normally again.
    const AllocationScope after;
    sink = sqlite3_malloc(48);
    sqlite3_free(sink);
    EXPECT_EQ(after.count(), 1u);
    EXPECT_FALSE(LibrarySetAside("libnothing-of-the-kind").found());
}

} // namespace
} // namespace ob::test

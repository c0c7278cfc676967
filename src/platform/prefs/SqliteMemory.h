// SQLite's memory, served from a fixed arena set aside at start: blocks freed go back to a free
// list of their size and are handed out again, so a steady game (a kill's commit, a checkpoint)
// makes no heap allocation. Only what the arena cannot hold goes to the system allocator.
#pragma once

#include <cstdint>

namespace ob {

class SqliteMemory {
public:
    // Hands SQLite the arena; must come before SQLite's first use in the process, and is a no-op
    // after it (SQLite then keeps the system allocator). Safe to call any number of times.
    static void install();
    // Whether install() reached SQLite in time.
    static bool installed();
    // Allocations that went to the system allocator because the arena had no room or the block
    // was too large for it.
    static std::uint64_t systemAllocations();
};

} // namespace ob

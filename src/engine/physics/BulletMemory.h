// Bullet's memory: blocks that Bullet frees are kept, by size, for its next allocation of that
// size, so that steady play (pooled objects leaving and joining the world, each time a new
// broadphase proxy and tree nodes inside Bullet) asks the heap for nothing.
#pragma once

#include <cstddef>

namespace ob {

class BulletMemory {
public:
    // Routes Bullet's allocations through the recycler. The physics module does it once, at
    // static initialisation, before the first Bullet allocation of the program.
    static bool install();
    // Blocks held for reuse, for tests and benchmarks.
    static std::size_t heldBlocks();
};

} // namespace ob

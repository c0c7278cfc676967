// The table behind LifeToken: one generation per slot and the slots free for reuse. Slots are
// reused, so the table grows only to the most things alive at once; the engine starts no threads.
// The free list keeps room for every slot, so that destroying something never allocates: only a
// new slot, made when more things are alive than ever before, may.
#include "engine/core/LifeToken.h"

#include <vector>

namespace ob {

namespace {

struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed: scene objects held in static storage may go after the statics of this file.
Table& table() {
    static Table* const made = new Table;
    return *made;
}

} // namespace

LifeToken::LifeToken() {
    Table& t = table();
    if (t.freeSlots.empty()) {
        stamp_.slot = static_cast<std::uint32_t>(t.generations.size());
        t.generations.push_back(1);
        t.freeSlots.reserve(t.generations.capacity());
    } else {
        stamp_.slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    stamp_.generation = t.generations[stamp_.slot];
}

LifeToken::~LifeToken() {
    Table& t = table();
    std::uint32_t& generation = t.generations[stamp_.slot];
    // Past the last generation the slot is retired rather than wrapped back to one already used.
    if (++generation == 0) return;
    t.freeSlots.push_back(stamp_.slot);
}

bool LifeToken::alive(Stamp stamp) {
    const Table& t = table();
    return stamp.generation != 0 && stamp.slot < t.generations.size() &&
           t.generations[stamp.slot] == stamp.generation;
}

} // namespace ob

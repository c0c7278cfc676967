// The entry of a scene object or component in the table of things alive, which handles compare
// against: an object cannot tell a pointer to it that it has gone, but its entry can.
#pragma once

#include <cstdint>

namespace ob {

class LifeToken {
public:
    // A slot of the table and the generation it had when the token took it.
    struct Stamp {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0; // never 0 in a taken slot: an empty stamp matches nothing
    };

    // Takes a free slot (a destroyed thing's, else a new one).
    LifeToken();
    // Moves the slot's generation on, so every stamp taken from this token stops matching.
    ~LifeToken();
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    Stamp stamp() const { return stamp_; }
    // Whether the token the stamp was taken from still exists.
    static bool alive(Stamp stamp);

private:
    Stamp stamp_;
};

} // namespace ob

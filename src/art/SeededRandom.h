// A small deterministic random source for building art. It is separate from the game's Random so
// that generating a mesh or a sprite never shifts the game's own random sequence.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace ob::art {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed);

    std::uint32_t nextUint();
    // Uniform in [0, 1).
    float value();
    // Uniform in [min, max).
    float range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when max <= min.
    int range(int min, int max);
    // Uniform on the unit sphere.
    Vector3 onUnitSphere();

private:
    std::uint64_t state_;
};

// Mixes values into one well-spread seed, so that (look, seed) pairs never collide by accident.
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b);

} // namespace ob::art

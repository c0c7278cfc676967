// The engine's one seedable random source. Float ranges include both ends, integer ranges
// exclude the upper end, and rounding sends halves to the even neighbour.
#pragma once

#include <cstdint>

namespace ob {

class Random {
public:
    static void seed(std::uint64_t seed);
    // Uniform in [min, max], both ends included.
    static float range(float min, float max);
    // Uniform in [min, max), the upper end excluded; returns min when max <= min.
    static int range(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int roundToInt(float v);

private:
    static std::uint64_t next();
};

} // namespace ob

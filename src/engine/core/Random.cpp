/*
 * Draws random numbers from one process-wide state, so the order of calls decides what each caller
 * gets. next() advances that state, and value() and both range() overloads build on it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace ob {

namespace {
// xoshiro256** state, seeded through splitmix64.
std::uint64_t state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::seed(std::uint64_t s) {
    for (auto& word : state) {
        s += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    constexpr double steps = double((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(next() >> 40) / steps);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    // An empty range returns without drawing, so the sequence stays where it was.
    if (max <= min) return min;
    // Widened before subtracting, as a span can exceed an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

int Random::roundToInt(float v) {
    // nearbyint follows the current rounding mode, which is half-to-even unless something changes
    // it.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace ob

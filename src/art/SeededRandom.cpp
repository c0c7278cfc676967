// SplitMix64: tiny, fast, and the same sequence on every platform and compiler.
#include "art/SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace ob::art {

namespace {
// Turns a 64-bit counter into a repeatable stream of numbers. The state advances by a fixed step
// and a scrambled copy is returned, so the stream depends only on the seed and the number of draws
// so far. The class's other methods draw through nextUint, so adding or removing one draw changes
// what later calls return.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed) {}

std::uint32_t SeededRandom::nextUint() {
    return static_cast<std::uint32_t>(splitMix(state_) >> 32);
}

float SeededRandom::value() {
    // 24 bits keep every value exactly representable and strictly below 1.
    return static_cast<float>(nextUint() >> 8) * (1.0f / 16777216.0f);
}

float SeededRandom::range(float min, float max) {
    return min + (max - min) * value();
}

int SeededRandom::range(int min, int max) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(max - min);
    return min + static_cast<int>(nextUint() % span);
}

Vector3 SeededRandom::onUnitSphere() {
    // Slices of equal height on a sphere have equal area, so a uniform y keeps points from
    // crowding at the poles.
    const float y = range(-1.f, 1.f);
    const float angle = range(0.f, 2 * math::kPi);
    const float r = std::sqrt(std::max(0.f, 1 - y * y));
    return {r * std::cos(angle), y, r * std::sin(angle)};
}

std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) {
    // Multiplying only a keeps the order significant: (1, 2) and (2, 1) give different seeds.
    std::uint64_t state = a * 0x2545F4914F6CDD1Dull + b;
    return splitMix(state);
}

} // namespace ob::art

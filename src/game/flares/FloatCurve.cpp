/*
 * Sorts the keys once at construction, so that evaluation can find the two neighbours of a time by
 * binary search and blend between them.
 */
#include "game/flares/FloatCurve.h"

#include <algorithm>

namespace ob::game {

FloatCurve::FloatCurve(std::initializer_list<Key> keys) : keys_(keys) {
    // Stable, so keys that share a time keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

FloatCurve FloatCurve::linear() {
    return FloatCurve{{0, 0}, {1, 1}};
}

float FloatCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value; // also catches NaN
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    // The returns above leave time between the first and last keys, so both neighbours exist.
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

} // namespace ob::game

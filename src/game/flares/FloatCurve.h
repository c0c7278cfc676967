// A keyed float curve: straight lines between keys, the end values held outside the first and
// last key. The flare assets use it for their fall-off with distance.
#pragma once

#include <initializer_list>
#include <vector>

namespace ob::game {

class FloatCurve {
public:
    struct Key {
        float time;
        float value;
    };

    FloatCurve() = default;
    // Keys in any order; they are kept sorted by time.
    FloatCurve(std::initializer_list<Key> keys);
    // The straight line through (0, 0) and (1, 1).
    static FloatCurve linear();

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace ob::game

/*
 * Keeps the range between 1 and 15000, so it can serve as a divisor.
 */
#include "game/flares/LensFlareSO.h"

#include <algorithm>

namespace ob::game {

float LensFlareSO::ClampedRange() const {
    if (!(range >= kMinimumRange)) return kMinimumRange; // NaN too
    return std::min(range, kMaximumRange);
}

} // namespace ob::game

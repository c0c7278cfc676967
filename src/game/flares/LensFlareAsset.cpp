/*
 * Clamps the range to its bounds: 0 gives 1, and 20000 gives 15000.
 */
#include "game/flares/LensFlareAsset.h"

#include <algorithm>

namespace ob::game {

float LensFlareAsset::clampedRange() const {
    if (!(range >= kMinimumRange)) return kMinimumRange; // NaN too
    return std::min(range, kMaximumRange);
}

} // namespace ob::game

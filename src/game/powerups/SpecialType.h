// The kinds of pickup a destroyed enemy may leave behind.
#pragma once

#include <cstdint>

namespace ob::game {

enum class SpecialType : std::int32_t {
    SlowMotion = 0,
    UnlimitedAmmo = 1,
    UnlimitedEnergy = 2,
    HazardBarrel = 3
};

} // namespace ob::game

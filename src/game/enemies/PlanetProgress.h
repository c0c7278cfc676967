// The planet as the rooms below it see it: its restoration progress, which every kill adds to,
// and where it stands. The planet's controller implements it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace ob::game {

class PlanetProgress : public SingleInstance<PlanetProgress> {
public:
    // 0 to 1.
    virtual float progressFraction() const = 0;
    virtual void addToProgress(int amount) = 0;
    virtual Vector3 planetPosition() const = 0;

protected:
    ~PlanetProgress() = default;
};

} // namespace ob::game

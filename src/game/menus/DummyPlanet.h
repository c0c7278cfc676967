// A planet of the planet-selection menu, with its saved restoration.
// Its selection, growth and spin in the menu come with the menu scene; the game reads its progress.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace ob::game {

class DummyPlanet : public Component {
public:
    float smallSize = 0.5f;
    std::string planetProgressTag;
    std::string unlockTag;
    float progressPercent = 0;
    bool selected = false;
    Vector3 startScale{1, 1, 1};
    bool Unlocked = false;

    void onCreate() override;

    std::string GetUnlockTag() const;
};

} // namespace ob::game

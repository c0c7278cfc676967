// Turns the planet's surface from barren to green as its restoration goes, easing toward the
// planet's progress so that each kill visibly greens a little more of it.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class MeshRenderer;
}

namespace ob::game {

class PlanetController;

class PlanetSurfaceTint : public Component {
public:
    static constexpr float kFullyGreen = 8;

    MeshRenderer* surface = nullptr;
    float easing = 1.5f; // share of the remaining gap closed per second
    float shown = 0;

    void onStart() override;
    void onFrame() override;

private:
    PlanetController* planet_ = nullptr;
    int progressId_ = -1;
};

} // namespace ob::game

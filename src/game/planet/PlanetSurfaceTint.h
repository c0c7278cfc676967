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
    // The surface material's "progress" at a restored planet (it runs 0..8, not 0..1).
    static constexpr float kFullyGreen = 8;

    struct Tuning {
        float easing = 1.5f; // share of the remaining gap closed per second, > 0
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        MeshRenderer* surface = nullptr; // the planet's ground, whose material it tints
    };
    Wiring wiring;

    // The "progress" the surface shows now, 0..kFullyGreen (more past a planet's end).
    float shown() const { return shown_; }

    void onStart() override;
    void onFrame() override;

private:
    float shown_ = 0;
    PlanetController* planet_ = nullptr;
    int progressId_ = -1;
};

} // namespace ob::game

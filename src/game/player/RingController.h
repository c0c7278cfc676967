// Hue-cycling rings around the play area; a hit on the ship jolts their colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

#include <vector>

namespace ob {
class MeshRenderer;
}

namespace ob::game {

class RingController : public Component, public SingleInstance<RingController> {
public:
    // The hue is |sin(time x hueChangeSpeed + hueOffset + distortion)|, so it swings back and forth.
    struct Tuning {
        float saturation = 0.5f; // 0..1
        float value = 0.6f; // 0..1
        float hueChangeSpeed = 0.01f; // phase, in radians, gained per second of game time
        float hueOffset = 0; // phase at time 0, radians
    };
    struct Wiring {
        std::vector<MeshRenderer*> ringRenderers; // each takes the colour as its emission
    };
    Tuning tuning;
    Wiring wiring;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // A hit's jolt to the phase; it slides back by one each second until it is no longer above 1.
    void distort();

    float hue() const { return hue_; }
    const Color& currentColor() const { return currentColor_; }
    float distortion() const { return distortion_; }
    // The emission colour's id in each ring's material, looked up once at start (-1 for none).
    const std::vector<int>& emissionColorIds() const { return emissionColorIds_; }

    // Direct state for test rigs: the colour is written through this id from the next frame on.
    void setEmissionColorId(std::size_t ring, int id) { emissionColorIds_.at(ring) = id; }

private:
    float hue_ = 0;
    Color currentColor_{0, 0, 0, 0};
    float distortion_ = 1;
    std::vector<int> emissionColorIds_;
};

} // namespace ob::game

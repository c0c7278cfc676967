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
    std::vector<MeshRenderer*> ringsRenderer;
    float hue = 0;
    float saturation = 0.5f;
    float value = 0.6f;
    float hueChangeSpeed = 0.01f;
    Color currentColor{0, 0, 0, 0};
    float hueOffset = 0;
    float distortion = 1;
    std::vector<int> propertyID;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void Distort();
};

} // namespace ob::game

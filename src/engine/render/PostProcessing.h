// Bloom and colour grading over the finished frame while this component's object is active.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {

class PostProcessing : public Component {
public:
    float bloomThreshold = 0.8f;
    float bloomIntensity = 0.6f;
    float exposure = 1;
    float contrast = 1.05f;
    float saturation = 1.1f;
    Color tint = Color::white();
    float vignette = 0.25f;

    // The first live post-processing component, or null (no post-processing this frame).
    static PostProcessing* active();

    void onEnable() override;
    void onDisable() override;
};

} // namespace ob

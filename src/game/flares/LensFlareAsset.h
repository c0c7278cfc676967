// A whole lens flare (a designer-made asset): its elements in drawing order and how they fade
// and shrink with the light's distance.
#pragma once

#include "engine/core/Math.h"
#include "game/flares/FloatCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace ob::game {

class LensFlareElementAsset;

class LensFlareAsset {
public:
    static constexpr float kMinimumRange = 1;
    static constexpr float kMaximumRange = 15000;

    std::string objectName = "My Lens Flare";
    Color tint = Color::white(); // descriptive; the elements colour themselves
    float intensity = 1; // descriptive
    // How far, in fractions of the view, the light may lie outside it and still flare.
    float borderWidth = 0.3f;
    float borderHeight = 0.3f;
    float scale = 1; // 0.1 to 15
    float aspectRatio = 1;
    float range = 10; // 1 to 15000: where the flare has faded out, and the occlusion ray's length
    bool useScaleFalloff = true;
    FloatCurve scaleFalloff = FloatCurve::linear();
    bool useIntensityFalloff = true;
    FloatCurve intensityFalloff = FloatCurve::linear();
    std::vector<std::shared_ptr<const LensFlareElementAsset>> elements;

    // `range` held to its bounds: a range of 0 or less would divide the distance by nothing.
    float clampedRange() const;
};

} // namespace ob::game

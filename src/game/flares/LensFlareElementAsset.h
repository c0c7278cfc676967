// One element of a lens flare (a designer-made asset): its picture, where it sits on the line
// through the lens centre, and its colour, turn and size.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ob {
class Sprite;
}

namespace ob::game {

enum class LensFlareElementType : std::int32_t {
    starburst = 0,
    glow = 1,
    ghost = 2,
    streak = 3,
    generic = 4
};

std::string_view lensFlareElementTypeName(LensFlareElementType type);

class LensFlareElementAsset {
public:
    std::string objectName = "Lens Flare Element";
    LensFlareElementType type = LensFlareElementType::starburst;
    std::shared_ptr<const Sprite> sprite;
    // 0 at the lens centre, 1 on the light, negative beyond the centre, above 1 beyond the light.
    float distance = 1;
    float intensity = 1; // 0 to 10; negative counts as 0
    float rotation = 0; // degrees about the screen normal
    float size = 1;
    float aspectRatio = 1;
    bool rotateTowardsLensCenter = false;
    Color tint = Color::white();
    Color colorAdd = Color::black();
};

} // namespace ob::game

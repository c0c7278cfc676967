// A directional or point light with colour and intensity.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ob {

class Light : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10; // point lights

    // Every enabled light on an active object, in the order they were enabled.
    static const std::vector<Light*>& active();

    void onEnable() override;
    void onDisable() override;
};

} // namespace ob

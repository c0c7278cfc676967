// The registry of live lights, in the order they were enabled.
#include "engine/render/Light.h"

#include <algorithm>

namespace ob {

namespace {
std::vector<Light*>& liveLights() {
    static std::vector<Light*> lights;
    return lights;
}
} // namespace

const std::vector<Light*>& Light::active() {
    return liveLights();
}

void Light::onEnable() {
    liveLights().push_back(this);
}

void Light::onDisable() {
    auto& lights = liveLights();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

} // namespace ob

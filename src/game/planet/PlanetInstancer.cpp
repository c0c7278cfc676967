#include "game/planet/PlanetInstancer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/planet/PlanetController.h"
#include "game/saved/SavedKeys.h"

namespace ob::game {

namespace {
// The copy is built under an inactive holder, so that nothing of it runs until it has shown to be
// a planet: a saved name may name any template ("LevelComplete" would fade the game out).
GameObject* placePlanet(Scene& scene, const Template& source) {
    GameObject& holder = scene.createObject("PlanetInstancerCheck");
    holder.setActive(false);
    GameObject& copy = scene.instantiate(source, &holder.transform());
    const bool planet = copy.getComponent<PlanetController>() != nullptr;
    if (planet) copy.transform().setParent(nullptr);
    holder.destroy();
    return planet ? &copy : nullptr;
}
} // namespace

void PlanetInstancer::onCreate() {
    const std::string name = load(keys::planetToLoad);
    const Template* chosen = Resources::loadTemplate(name);
    if (chosen) planetToInstantiate_ = placePlanet(scene(), *chosen);
    if (!planetToInstantiate_) {
        Log::warning("No planet template named \"" + name + "\"; showing \"" +
                     std::string(keys::kStartingPlanet) + "\" instead.");
        if (const Template* starting = Resources::loadTemplate(keys::kStartingPlanet))
            planetToInstantiate_ = placePlanet(scene(), *starting);
    }
    if (!planetToInstantiate_)
        Log::error("The starting planet template \"" + std::string(keys::kStartingPlanet) +
                   "\" is not registered; the scene has no planet.");
    gameObject().destroy();
}

} // namespace ob::game

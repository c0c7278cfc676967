#include "game/planet/PlanetInstancer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/planet/SavedKeys.h"

namespace ob::game {

void PlanetInstancer::onCreate() {
    const std::string name = load(keys::planetToLoad);
    const Template* planet = Resources::loadTemplate(name);
    if (!planet) {
        Log::warning("No planet template named \"" + name + "\"; showing \"" + std::string(keys::kStartingPlanet) +
                     "\" instead.");
        planet = Resources::loadTemplate(keys::kStartingPlanet);
    }
    if (planet)
        planetToInstantiate = &scene().instantiate(*planet);
    else
        Log::error("The starting planet template \"" + std::string(keys::kStartingPlanet) +
                   "\" is not registered; the scene has no planet.");
    gameObject().destroy();
}

} // namespace ob::game

/*
 * Gathers the planet names once and returns a lookup holding its own list of views, not copies of
 * the characters.
 */
#include "app/ProgressKeys.h"

#include "game/saved/SavedKeys.h"
#include "scenes/PlanetTemplates.h"

#include <vector>

namespace ob::app {

ProgressFile::KeyTypes progressKeyTypes() {
    std::vector<std::string_view> planets;
    for (const scenes::PlanetDefinition& planet : scenes::planets())
        planets.push_back(planet.name);
    return [planets](std::string_view key) { return game::savedKeyType(key, planets); };
}

} // namespace ob::app

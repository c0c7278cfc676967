#include "game/menus/DummyPlanet.h"

#include "game/planet/SavedKeys.h"

namespace ob::game {

void DummyPlanet::onCreate() { progressPercent = loadPlanetPercent(planetProgressTag); }

std::string DummyPlanet::GetUnlockTag() const { return keys::planetUnlock(planetProgressTag); }

} // namespace ob::game

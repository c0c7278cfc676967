/*
 * Counts the child transforms as spawn points and derives the wave delay from that number: four
 * points at 100 percent give 4 to 5 seconds.
 */
#include "game/enemies/Formation.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ob::game {

void Formation::onCreate() {
    spawnPoints = transform().children();
    amount = static_cast<int>(spawnPoints.size());
}

float Formation::GetNextSpawnTime() const {
    const float x = dificultyPercent * static_cast<float>(amount) / 100.f;
    return Random::range(x, x + 1);
}

} // namespace ob::game

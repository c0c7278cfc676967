/*
 * Takes its direct children as spawn points at creation and draws the next wave's wait from their
 * number.
 */
#include "game/enemies/Formation.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ob::game {

void Formation::onCreate() {
    spawnPoints_ = transform().children();
    amount_ = static_cast<int>(spawnPoints_.size());
}

float Formation::getNextSpawnTime() const {
    // Five points at 100 percent give x = 5, a wait between 5 and 6 seconds.
    const float x = tuning.difficultyPercent * static_cast<float>(amount_) / 100.f;
    return Random::range(x, x + 1);
}

} // namespace ob::game

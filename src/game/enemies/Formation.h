// A wave's shape: its direct children are the spawn points.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace ob {
class Transform;
}

namespace ob::game {

class Formation : public Component {
public:
    std::vector<Transform*> spawnPoints;
    int amount = 0;
    float dificultyPercent = 100;

    void onCreate() override;

    // Seconds to the next wave before the progress and difficulty factors.
    float GetNextSpawnTime() const;
};

} // namespace ob::game

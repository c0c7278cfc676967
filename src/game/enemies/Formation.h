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
    struct Tuning {
        // Seconds of wait before the next wave per spawn point, in percent of a second, 0..200;
        // the wait drawn is that sum plus up to one second.
        float difficultyPercent = 100;
    };
    Tuning tuning;

    void onCreate() override;

    // Seconds to the next wave before the progress and difficulty factors.
    float getNextSpawnTime() const;
    // The spawn points, in the order of the children, and how many there are.
    const std::vector<Transform*>& spawnPoints() const { return spawnPoints_; }
    int amount() const { return amount_; }

private:
    std::vector<Transform*> spawnPoints_;
    int amount_ = 0;
};

} // namespace ob::game

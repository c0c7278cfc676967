// The autoplayer's eye on pickups and panels: what dropped and what was collected, kind by kind,
// the bombs set off and the first-time panels shown; and which pickup is worth flying into.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

namespace ob {
class GameObject;
}

namespace ob::game {
class ObjectPooler;
class PoolQueue;
} // namespace ob::game

namespace ob::app {

class PickupTally {
public:
    // Ammunition, energy, slow motion, barrel, bomb: the order of the summary.
    static constexpr int kKinds = 5;

    // Looks at every pickup and panel of the scene once per frame.
    void track();
    // The scene went: its pickups and panels with it.
    void forgetScene();
    // The height of the power-up or bomb the ship at (x, y) should fly into next, if any drifts
    // towards it in its lane; barrels are neither sought nor avoided.
    bool wantedHeight(float shipX, float& height) const;
    // "drops 1/2/3/4/5, collected 1/2/3/4/5, bombs detonated N, panels shown N, pools grew N".
    std::string summary() const;

private:
    struct Copy {
        bool active = false;
        bool detonated = false;
        float x = 0;
    };
    // The pickup pools of each kind (null: the scene has none), found by tag once per pooler:
    // a pooler builds its pools when it is made and keeps them for its scene's life.
    const std::array<const game::PoolQueue*, kKinds>& queues(const game::ObjectPooler& pooler) const;
    template <class Visit> void forEachCopy(const game::ObjectPooler& pooler, Visit visit) const;

    std::unordered_map<const GameObject*, Copy> copies_;
    mutable const game::ObjectPooler* queuesOf_ = nullptr;
    mutable std::array<const game::PoolQueue*, kKinds> queues_{};
    std::array<bool, 10> panelShown_{};
    std::array<int, kKinds> drops_{};
    std::array<int, kKinds> collected_{};
    int bombs_ = 0;
    int panelsShown_ = 0;
    // Copies the pools made after the first frame of their scene, when they were all built.
    std::size_t poolCopies_ = 0;
    int poolGrowth_ = 0;
};

} // namespace ob::app

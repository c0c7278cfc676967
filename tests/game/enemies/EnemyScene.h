// A small scene for the enemy tests, built from the real game components: a camera, the canvas, a
// ship, the pools (effects that record their hand-outs), the game's enemies, the spawner
// with chosen formations, the music and, if asked, the information panels.
#pragma once

#include "engine/core/Math.h"
#include "game/enemies/Enemy.h"

#include <string>
#include <string_view>
#include <vector>

namespace ob {
class Camera;
class GameObject;
class Scene;
class Transform;
namespace test {
class GameWorld;
}
} // namespace ob

namespace ob::game {

class EnemySpawner;
class MusicController;
class ObjectPooler;
class ObjectsInformation;
class PlayerController;
class Shield;

class EnemyScene {
public:
    struct Options {
        int difficulty = 0;
        // Set before the ship starts, so a first wake does not slow the game down.
        bool weaponUnlocked = true;
        bool shipShield = false;
        int enemyPool = 4;
        // Sizes of the spawner's formations, in scene order.
        std::vector<int> formations{};
        // One more formation of this size on an inactive object (0: none).
        int inactiveFormation = 0;
        bool informationPanels = false;
    };

    // One pooled effect handed out: its pool tag and where it was placed.
    struct Spawned {
        std::string tag;
        Vector3 position;
    };

    // Loads the scene and runs its first frame, so every start hook has run.
    EnemyScene(test::GameWorld& world, Options options);
    explicit EnemyScene(test::GameWorld& world);

    // Takes an enemy from the pool and resets it as the spawner does, and lists it.
    Enemy& spawn(Enemy::EnemyType kind, const Vector3& position);

    // Seeds the engine's random source so that its next uniform draw in [0, 1] is r (to 0.001):
    // the way to choose the draw of a drop or a kind.
    static void seedNextValue(float r);

    // Hand-outs of a tag so far.
    int spawned(std::string_view tag) const;
    const std::vector<Spawned>& spawnLog() const { return spawnLog_; }
    void clearSpawnLog() { spawnLog_.clear(); }

    static constexpr float kRowHeight = 110;
    static inline const Vector3 kShipPosition{-28, kRowHeight, 0};

    ObjectPooler* pooler = nullptr;
    EnemySpawner* spawner = nullptr;
    PlayerController* ship = nullptr;
    Shield* shipShield = nullptr;
    Camera* camera = nullptr;
    Transform* canvas = nullptr;
    MusicController* music = nullptr;
    ObjectsInformation* panels = nullptr;

private:
    void build(Scene& scene, const Options& options);

    std::vector<Spawned> spawnLog_;
};

} // namespace ob::game

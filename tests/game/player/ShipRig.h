// A small scene built from the game's real components around the ship, for precise checks of
// its flight, weapons, damage and screen feedback without the waves of the real "Game" scene.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ob {
class AudioClip;
class AudioSource;
class Button;
class CameraShaker;
class FixedJoystick;
class GameObject;
class Image;
class MeshRenderer;
class Template;
class Text;
} // namespace ob

namespace ob::test {
class GameWorld;
}

namespace ob::game {

class BulletShoot;
class Enemy;
class EnemySpawner;
class ObjectPooler;
class PlayButton;
class PlayerController;
class PlayerHearts;
class RingController;
class Shield;
class ShootLaser;

// The ship sits at kShipPosition facing world +x (its resting heading), its muzzle in front of
// it; Space holds the fire button, L the laser button, W/S/arrows push the joystick, as in play.
class ShipRig {
public:
    static inline const Vector3 kShipPosition{0, 110, 0};

    explicit ShipRig(test::GameWorld& world);
    ~ShipRig();
    ShipRig(const ShipRig&) = delete;
    ShipRig& operator=(const ShipRig&) = delete;

    // Stores the two unlock flags as saved values, then builds the scene; its start hooks run at
    // the first frame.
    void load(int firstEnemyAwake = 1, int unlockLaser = 1);
    // Clicks the start button and runs one frame.
    void startGame();

    // A generic enemy (no shield) at a world position, appended to the spawner's list. It is
    // paused so that it neither drifts nor wakes by itself; `awake` sets its state directly.
    Enemy& addEnemy(const Vector3& position, bool awake = true, float health = 1000);
    // A solid box with no Enemy on it.
    GameObject& addWall(const Vector3& position);

    // How many copies the pools have handed out for a tag, and the last one handed out.
    int spawned(std::string_view tag) const;
    GameObject* lastSpawned(std::string_view tag) const;

    struct Spawns {
        int count = 0;
        GameObject* last = nullptr;
    };

    PlayerController* ship = nullptr;
    Shield* shield = nullptr;
    MeshRenderer* shipModel = nullptr;
    AudioSource* hitSound = nullptr;
    GameObject* afterBurner = nullptr;
    GameObject* beam = nullptr;
    GameObject* poisonCloud = nullptr;
    GameObject* gameOverScreen = nullptr;
    Image* lifeBar = nullptr;
    Image* lifeOverlay = nullptr;
    BulletShoot* fireButton = nullptr;
    ShootLaser* laserButton = nullptr;
    FixedJoystick* joystick = nullptr;
    PlayButton* playButton = nullptr;
    Button* startButton = nullptr;
    PlayerHearts* hearts = nullptr;
    Text* livesLabel = nullptr;
    CameraShaker* shaker = nullptr;
    RingController* rings = nullptr;
    MeshRenderer* ring = nullptr;
    EnemySpawner* spawner = nullptr;
    ObjectPooler* pooler = nullptr;

    // The lost-life sounds; the first is the one the announcement plays (the last is never drawn).
    std::shared_ptr<AudioClip> lostLifeSound;
    std::shared_ptr<AudioClip> otherLostLifeSound;

private:
    test::GameWorld& world_;
    std::shared_ptr<AudioClip> hitClip_;
    std::map<std::string, Spawns, std::less<>> spawns_;
    const Template* enemyTemplate_ = nullptr;
    const Template* wallTemplate_ = nullptr;
    Enemy* builtEnemy_ = nullptr;
};

} // namespace ob::game

// The real "Game" scene, loaded headless and settled, with short ways to drop pickups and bombs
// where a test wants them and to read the timer bars.
#pragma once

#include "engine/core/Math.h"
#include "support/GameWorld.h"

#include <string_view>

namespace ob {
class Collider;
class GameObject;
} // namespace ob

namespace ob::game {

class NuclearBomb;
class PlayerController;

class PowerUpScene {
public:
    // With every information flag set the panel set is gone and no panel slows the game.
    explicit PowerUpScene(bool panelsSeen = true);

    PlayerController& ship() const;
    Vector3 shipPosition() const;
    // A copy from the pool of `tag` at `at`, as an enemy's drop would place it.
    GameObject& spawn(std::string_view tag, const Vector3& at);
    // A copy dropped on the ship, and frames enough for a physics step to report the contact.
    GameObject& collect(std::string_view tag);
    NuclearBomb& spawnBomb(const Vector3& at);
    // The ship's own collider, the one its contacts report.
    Collider& shipBody() const;

    test::GameWorld world;
};

} // namespace ob::game

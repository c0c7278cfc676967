// The floor the enemy frame is measured against: a bare Bullet world holding the same bodies,
// shapes and triggers as the live scene (copied from its colliders and bodies), stepped at the
// same fixed step from the same frame rate, with its contacts read after each step.
#pragma once

#include <memory>

namespace ob {
class Scene;
}

namespace ob::game {

class BareEnemyWorld {
public:
    // Copies every live collider of `scene`: solid colliders on the object of a body make that
    // body's shape (a dynamic body keeps its velocity), every other collider is a kinematic
    // object placed where its object is, as the engine sets them up.
    explicit BareEnemyWorld(const Scene& scene);
    ~BareEnemyWorld();
    BareEnemyWorld(const BareEnemyWorld&) = delete;
    BareEnemyWorld& operator=(const BareEnemyWorld&) = delete;

    // One frame of `seconds`: as many physics steps as the engine's accumulator would take.
    void frame(float seconds);
    int bodies() const;
    int triggers() const;
    // Contact points seen after the last step.
    int contacts() const;

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
};

} // namespace ob::game

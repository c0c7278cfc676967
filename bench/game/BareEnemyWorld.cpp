/*
 * Copies a scene into a Bullet world once, in the constructor, and never looks at the scene again.
 * Solid colliders on a body's own object are merged into one rigid body by addBody, and the others
 * go through addObject. After that, frame() saves up time and calls step() for each full physics
 * step, which restores the copied velocities, simulates and recounts the contacts. Bullet holds
 * plain pointers to shapes, bodies and objects, so the nested struct owns them and takes them out
 * of the world before they are freed.
 */
#include "BareEnemyWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <vector>

namespace ob::game {

namespace {

constexpr float kStepSeconds = 0.02f;

btVector3 toBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// The offset is in the object's own axes, so it is rotated before the position is added: (1, 0, 0)
// on an object at (5, 0, 0) turned 90 degrees about z ends at (5, 1, 0).
btTransform placement(const Transform& t, const Vector3& offset) {
    const Quaternion r = t.rotation();
    return btTransform(btQuaternion(r.x, r.y, r.z, r.w), toBullet(t.position() + r * offset));
}

// The collider's shape at its object's world scale, as the engine fits it.
std::unique_ptr<btCollisionShape> shapeOf(const Collider& collider) {
    const Vector3 scale = collider.transform().lossyScale();
    const Vector3 absolute{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(sphere->radius *
                                               std::max({absolute.x, absolute.y, absolute.z}));
    // btBoxShape takes half extents, hence the 0.5: size 2 at scale 3 gives 3.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return std::make_unique<btBoxShape>(toBullet(box->size * absolute * 0.5f));
    // Null marks an unsupported collider kind; the constructor filters on it, so addBody and
    // addObject never store a null shape.
    return nullptr;
}

} // namespace

struct BareEnemyWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Runs parallel to bodies: entry i is the velocity step() gives back to body i.
    std::vector<btVector3> velocities;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    int triggers = 0;
    int contacts = 0;
    float accumulated = 0;

    // Members declared after the world are destroyed before it, so everything is unregistered here
    // while the bodies and objects still exist.
    ~Bullet() {
        for (auto& object : objects)
            world.removeCollisionObject(object.get());
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    void addBody(const Rigidbody& body, std::vector<const Collider*> parts) {
        btCollisionShape* shape = nullptr;
        if (parts.size() == 1) {
            shapes.push_back(shapeOf(*parts[0]));
            shape = shapes.back().get();
        } else {
            // A rigid body takes a single shape, so several parts become children of a compound.
            // It only points at them; shapes keeps them alive.
            auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
            for (const Collider* part : parts) {
                shapes.push_back(shapeOf(*part));
                compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(part->center)),
                                        shapes.back().get());
            }
            // Read before the move below, which leaves compound null but does not move the shape
            // itself.
            shape = compound.get();
            shapes.push_back(std::move(compound));
        }
        // Bullet treats mass 0 as immovable, so a dynamic body gets at least 1e-6 to stay dynamic.
        const float mass = body.isKinematic ? 0.f : std::max(body.mass, 1e-6f);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, btVector3(0, 0, 0));
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setWorldTransform(placement(body.transform(), {0, 0, 0}));
        rigid->setAngularFactor(0);
        rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
        // A body that fell asleep would drop out of the simulation and make later steps cheaper.
        rigid->forceActivationState(DISABLE_DEACTIVATION);
        if (body.isKinematic)
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Kinematic bodies get a zero entry too, which keeps the indices aligned.
        velocities.push_back(body.isKinematic ? btVector3(0, 0, 0) : toBullet(body.velocity()));
        rigid->setLinearVelocity(velocities.back());
        world.addRigidBody(rigid.get());
        bodies.push_back(std::move(rigid));
    }

    void addObject(const Collider& collider) {
        shapes.push_back(shapeOf(collider));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(placement(collider.transform(), collider.center));
        // Replaces Bullet's default static flag. Triggers still produce contact points, which
        // step() counts, but push nothing.
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                  (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        object->forceActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(object.get());
        triggers += collider.isTrigger;
        objects.push_back(std::move(object));
    }

    void step() {
        // What the game does each step: bodies keep their velocities, placed objects are placed.
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (!bodies[i]->isStaticOrKinematicObject()) bodies[i]->setLinearVelocity(velocities[i]);
        // Writes back the same pose: nothing moves, but the cost of placing each object is
        // included.
        for (auto& object : objects)
            object->setWorldTransform(object->getWorldTransform());
        // With 0 substeps Bullet advances once by exactly the time given and keeps no accumulator
        // of its own; frame() does that.
        world.stepSimulation(kStepSeconds, 0, kStepSeconds);
        contacts = 0;
        // A manifold can exist for a pair that is close but not touching, so points are summed
        // rather than manifolds.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            contacts += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
    }
};

BareEnemyWorld::BareEnemyWorld(const Scene& scene) : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0, 0, 0));
    std::vector<Collider*> colliders;
    scene.findComponents(colliders);
    std::vector<Rigidbody*> bodies;
    scene.findComponents(bodies);
    for (const Rigidbody* body : bodies) {
        if (!body->isActiveAndEnabled()) continue;
        std::vector<const Collider*> parts;
        // shapeOf builds a throwaway shape here just to test whether the kind is supported.
        for (const Collider* c : colliders)
            if (c->isActiveAndEnabled() && !c->isTrigger && &c->gameObject() == &body->gameObject() &&
                shapeOf(*c))
                parts.push_back(c);
        if (!parts.empty()) bullet_->addBody(*body, parts);
    }
    for (const Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || !shapeOf(*c)) continue;
        const Rigidbody* body = c->attachedRigidbody();
        // A trigger, or a collider on a child of the body's object, fails this test and becomes a
        // separate object that stays where it was copied.
        const bool partOfBody = body && &body->gameObject() == &c->gameObject() && !c->isTrigger;
        if (!partOfBody) bullet_->addObject(*c);
    }
}

// Defined here because unique_ptr needs the complete Bullet type to delete it.
BareEnemyWorld::~BareEnemyWorld() = default;

// The remainder carries over: at 60 frames a second the first frame takes no step, and the second
// reaches 0.033, takes one and keeps 0.013.
void BareEnemyWorld::frame(float seconds) {
    Bullet& b = *bullet_;
    b.accumulated += seconds;
    while (b.accumulated >= kStepSeconds) {
        b.accumulated -= kStepSeconds;
        b.step();
    }
}

int BareEnemyWorld::bodies() const {
    return static_cast<int>(bullet_->bodies.size());
}
int BareEnemyWorld::triggers() const {
    return bullet_->triggers;
}
// Stays at the last step's value through frames that take no step, and is 0 before the first.
int BareEnemyWorld::contacts() const {
    return bullet_->contacts;
}

} // namespace ob::game

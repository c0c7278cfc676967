#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace ob {

using bullet::toBullet;
using bullet::toVector3;

namespace {

// Before main, so that no Bullet block is ever taken from one allocator and given back to the
// other; here, since every program with a physics world links this file.
const bool bulletMemoryInstalled = BulletMemory::install();

// Bullet treats a mass of 0 as immovable; a dynamic body is never quite that.
constexpr float kSmallestMass = 1e-6f;
// Room is made for every object of a scene touching this many others at once: many times what
// play reaches (a busy wave keeps fewer than one pair per object).
constexpr std::size_t kTouching = 8;
// Longer rays lose precision in Bullet's fractions without meeting anything more.
constexpr float kLongestRay = 1e5f;

template <class T> void eraseValue(std::vector<T*>& list, T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

Vector3 absolute(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Where a ray from `from` along `delta` enters a box, as a fraction of `delta`: the latest of
// the fractions where it enters the box's slab along each axis (0 when it starts inside them).
// A ray that passes by the box gets a fraction too; only what it would meet before it counts.
btScalar entryFraction(const btVector3& from, const btVector3& delta, const btVector3& low,
                       const btVector3& high) {
    btScalar enter = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (delta[axis] != 0)
            enter = std::max(enter, std::min((low[axis] - from[axis]) / delta[axis],
                                             (high[axis] - from[axis]) / delta[axis]));
    return enter;
}

} // namespace

struct PhysicsWorld::Bullet {
    // Decides which shapes Bullet pairs at all: never two shapes of the same body, and never
    // two solid shapes of which neither is a dynamic body (nothing would respond or report).
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
            if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
            return shouldMeet(*static_cast<const btCollisionObject*>(a->m_clientObject),
                              *static_cast<const btCollisionObject*>(b->m_clientObject));
        }
    };

    // The nearest solid shape along a ray; trigger volumes are skipped before their shapes are
    // even tested, and so is a shape whose bounds the ray enters no nearer than the nearest hit
    // so far: a shape lies inside its bounds (Bullet widens them by its contact threshold, more
    // than its ray tests' tolerance), so its hit could not be nearer, and the answer is the same.
    struct ClosestSolidHit : btCollisionWorld::RayResultCallback {
        ClosestSolidHit(const btVector3& rayFrom, const btVector3& rayTo)
            : from(rayFrom), delta(rayTo - rayFrom) {}

        btVector3 from;
        btVector3 delta;
        btVector3 normal{0, 0, 0};
        int childIndex = -1;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!RayResultCallback::needsCollision(proxy)) return false;
            if (!(entryFraction(from, delta, proxy->m_aabbMin, proxy->m_aabbMax) < m_closestHitFraction))
                return false;
            const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return !isTrigger(object) && !isBeingDestroyed(object);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            normal = normalInWorldSpace
                         ? result.m_hitNormalLocal
                         : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            return result.m_hitFraction;
        }
    };

    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btEmptyShape emptyShape; // the shape of a body without solid colliders of its own
    PairFilter filter;

    // Bullet's default pools hold 4096 contact manifolds and collision algorithms, about 4 MB
    // written through at start. The busiest battle keeps about 120 pairs in contact; past the
    // pools Bullet takes blocks from the heap, which the recycler keeps for the next pair.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    Bullet() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Gravity is applied per body, to those that use it.
        world.setGravity(btVector3(0, 0, 0));
    }
};

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()) {
    // Room for a busy scene, so that steady play never grows these lists.
    colliders_.reserve(1024);
    bodies_.reserve(512);
    scratch_.reserve(64);
    instance_ = this;

    // A world made while a scene runs takes over what is already live in it.
    Engine* engine = Engine::current();
    Scene* scene = engine ? engine->activeScene() : nullptr;
    if (!scene) return;
    std::vector<Rigidbody*> bodies;
    scene->findComponents(bodies);
    for (Rigidbody* body : bodies)
        if (body->isActiveAndEnabled() && !body->world_) addBody(*body);
    std::vector<Collider*> colliders;
    scene->findComponents(colliders);
    for (Collider* collider : colliders)
        if (collider->isActiveAndEnabled() && !collider->world_) addCollider(*collider);
}

PhysicsWorld::~PhysicsWorld() {
    release();
    // The engine must not call a world that is gone.
    if (Engine* engine = Engine::current()) engine->removeSystem(*this);
    if (instance_ == this) instance_ = nullptr;
}

void PhysicsWorld::release() {
    for (Collider* collider : colliders_) {
        detach(*collider);
        collider->world_ = nullptr;
        collider->needsBinding_ = false;
    }
    for (Rigidbody* body : bodies_) {
        takeOutOfWorld(*body);
        body->parts_.clear();
        body->world_ = nullptr;
        body->needsRebuild_ = false;
        body->hasPendingMove_ = false;
    }
    colliders_.clear();
    bodies_.clear();
    contacts_->clear();
}

void PhysicsWorld::sceneUnloaded() {
    // The scene's components have all left; nothing of the old scene may be reported later.
    contacts_->clear();
}

// --- registration --------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    collider.world_ = this;
    collider.serial_ = ++nextSerial_;
    collider.needsBinding_ = true;
    colliders_.push_back(&collider);
    changesPending_ = true;
}

void PhysicsWorld::removeCollider(Collider& collider) {
    detach(collider);
    contacts_->forget(collider);
    eraseValue(colliders_, &collider);
    collider.world_ = nullptr;
    collider.needsBinding_ = false;
}

void PhysicsWorld::addBody(Rigidbody& body) {
    body.world_ = this;
    bodies_.push_back(&body);
    if (!body.body_) makeBody(body);
    body.needsRebuild_ = true;
    changesPending_ = true;
    // Colliders already live below it belong to it now.
    markCollidersBelow(body.gameObject());
}

void PhysicsWorld::makeBody(Rigidbody& body) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &bullet_->emptyShape, btVector3(0, 0, 0));
    body.body_ = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *body.body_;
    rigid.setUserPointer(&body);
    rigid.setUserIndex(BodyObject);
    rigid.setLinearVelocity(toBullet(body.velocity_));
    // Contacts push bodies but never turn them: rotations belong to game code.
    rigid.setAngularFactor(0);
    // Gravity is per body; and no gyroscopic forces for bodies that never turn.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // A resting body must still meet triggers that move onto it.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    takeOutOfWorld(body);
    for (Collider* part : body.parts_) {
        part->partOfBody_ = false;
        part->body_ = nullptr;
        part->needsBinding_ = true;
    }
    body.parts_.clear();
    for (Collider* collider : colliders_)
        if (collider->body_ == &body) {
            detach(*collider);
            collider->needsBinding_ = true;
        }
    eraseValue(bodies_, &body);
    body.world_ = nullptr;
    body.needsRebuild_ = false;
    body.hasPendingMove_ = false;
    changesPending_ = true;
}

void PhysicsWorld::markCollidersBelow(GameObject& object) {
    scratch_.clear();
    object.getComponentsInChildren(scratch_);
    for (Collider* collider : scratch_)
        if (collider->world_ == this) {
            collider->needsBinding_ = true;
            changesPending_ = true;
        }
}

// --- binding colliders to bodies -----------------------------------------------------------

// Bindings wait until the next step or ray, so that the order in which the components of an
// object are enabled does not matter.
void PhysicsWorld::flushChanges() {
    if (!changesPending_) return;
    changesPending_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->needsBinding_) bind(*colliders_[i]);
    for (Rigidbody* body : bodies_)
        if (body->needsRebuild_) rebuild(*body);
}

void PhysicsWorld::bind(Collider& collider) {
    collider.needsBinding_ = false;
    Rigidbody* body = collider.attachedRigidbody();
    if (body && body->world_ != this) body = nullptr;
    const bool part = body && &body->gameObject() == &collider.gameObject() && !collider.isTrigger;
    const bool placed = part ? collider.partOfBody_ : collider.objectInWorld_;
    if (placed && body == collider.body_ && collider.triggerApplied_ == collider.isTrigger) return;

    // A collider that changes role starts afresh: its old pairs are over.
    detach(collider);
    contacts_->forget(collider);
    collider.body_ = body;
    collider.triggerApplied_ = collider.isTrigger;

    Transform& transform = collider.transform();
    const Vector3 scale = absolute(transform.lossyScale());
    if (!collider.shape_) collider.shape_ = collider.createShape();
    const Vector3 size = collider.shapeSize(scale);
    if (size != collider.fittedSize_) {
        collider.resizeShape(*collider.shape_, size);
        collider.fittedSize_ = size;
    }
    collider.fittedCenter_ = collider.center * scale;

    if (part) {
        body->parts_.push_back(&collider);
        collider.partOfBody_ = true;
        takeOutOfWorld(*body);
        body->needsRebuild_ = true;
        return;
    }
    if (!collider.object_) makeCollisionObject(collider);
    btCollisionObject& object = *collider.object_;
    // Placed by code each step, like a kinematic body; a trigger gets no contact response.
    object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                             (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    const Quaternion rotation = transform.rotation();
    object.setWorldTransform(toBullet(transform.position() + rotation * collider.fittedCenter_, rotation));
    bullet_->world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
    collider.objectInWorld_ = true;
}

void PhysicsWorld::makeCollisionObject(Collider& collider) {
    collider.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object_;
    object.setUserPointer(&collider);
    object.setUserIndex(ColliderObject);
    object.setCollisionShape(collider.shape_.get());
    object.forceActivationState(DISABLE_DEACTIVATION);
}

// --- made ahead, at scene load ---------------------------------------------------------------

void PhysicsWorld::prepare(Collider& collider) {
    if (!collider.shape_) collider.shape_ = collider.createShape();
    // A solid collider on the object of a body becomes part of the body's shape; any other
    // stands alone with its own collision object.
    const bool part = !collider.isTrigger && collider.gameObject().getComponent<Rigidbody>();
    if (!part && !collider.object_) makeCollisionObject(collider);
}

void PhysicsWorld::prepare(Rigidbody& body) {
    if (!body.body_) makeBody(body);
    std::size_t parts = 0;
    bool offset = false;
    for (const auto& component : body.gameObject().components())
        if (const auto* collider = dynamic_cast<const Collider*>(component.get());
            collider && !collider->isTrigger) {
            ++parts;
            offset = offset || collider->center != Vector3{0, 0, 0};
        }
    body.parts_.reserve(parts);
    if ((parts > 1 || offset) && !body.compound_)
        body.compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(parts));
}

void PhysicsWorld::sceneLoaded(Scene& scene) {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    for (Transform* root : scene.roots()) {
        root->gameObject().getComponentsInChildren(colliders, true);
        root->gameObject().getComponentsInChildren(bodies, true);
    }
    reserveFor(colliders.size() + bodies.size());
}

void PhysicsWorld::reserveFor(std::size_t objects) {
    btDiscreteDynamicsWorld& world = bullet_->world;
    if (objects == 0 || world.getNumCollisionObjects() != 0) return;
    // Spheres of radius 1 in a row, each overlapping its neighbours up to kTouching away.
    const std::size_t neighbours = std::min(objects - 1, kTouching);
    const btScalar spacing = 2 / (static_cast<btScalar>(neighbours) + btScalar(0.5));
    contacts_->reserve(objects * kTouching);
    btSphereShape sphere(1);
    std::vector<std::unique_ptr<btRigidBody>> load;
    load.reserve(objects);
    for (std::size_t i = 0; i < objects; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &sphere, btVector3(0, 0, 0));
        info.m_startWorldTransform.setOrigin(btVector3(spacing * static_cast<btScalar>(i), 0, 0));
        load.push_back(std::make_unique<btRigidBody>(info));
        load.back()->forceActivationState(DISABLE_DEACTIVATION);
    }
    // The game's pair filter would keep these apart: they are no colliders of its own.
    btOverlappingPairCache& pairs = *bullet_->broadphase.getOverlappingPairCache();
    pairs.setOverlapFilterCallback(nullptr);
    for (const auto& body : load)
        world.addRigidBody(body.get());
    const btScalar step = Time::fixedDeltaTime();
    world.stepSimulation(step, 0, step);
    // A ray along the whole row, for the broadphase's ray stack.
    const btVector3 from(-2, 0, 0);
    const btVector3 to(spacing * static_cast<btScalar>(objects) + 2, 0, 0);
    btCollisionWorld::AllHitsRayResultCallback hits(from, to);
    world.rayTest(from, to, hits);
    for (const auto& body : load)
        world.removeRigidBody(body.get());
    pairs.setOverlapFilterCallback(&bullet_->filter);
}

void PhysicsWorld::detach(Collider& collider) {
    if (collider.partOfBody_) {
        Rigidbody& body = *collider.body_;
        takeOutOfWorld(body);
        eraseValue(body.parts_, &collider);
        body.needsRebuild_ = true;
        changesPending_ = true;
        collider.partOfBody_ = false;
    }
    if (collider.objectInWorld_) {
        bullet_->world.removeCollisionObject(collider.object_.get());
        collider.objectInWorld_ = false;
    }
    collider.body_ = nullptr;
}

void PhysicsWorld::takeOutOfWorld(Rigidbody& body) {
    if (!body.inWorld_) return;
    bullet_->world.removeRigidBody(body.body_.get());
    body.inWorld_ = false;
}

void PhysicsWorld::rebuild(Rigidbody& body) {
    body.needsRebuild_ = false;
    takeOutOfWorld(body);
    btRigidBody& rigid = *body.body_;

    btCollisionShape* shape = &bullet_->emptyShape;
    body.directShape_ = body.parts_.size() == 1 && body.parts_[0]->center == Vector3{0, 0, 0};
    if (body.directShape_) {
        shape = body.parts_[0]->shape_.get();
    } else if (!body.parts_.empty()) {
        // No tree inside the compound: a body has a handful of colliders at most.
        if (!body.compound_)
            body.compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(body.parts_.size()));
        btCompoundShape& compound = *body.compound_;
        while (compound.getNumChildShapes() > 0)
            compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
        for (Collider* part : body.parts_) {
            compound.addChildShape(btTransform(btQuaternion::getIdentity(), toBullet(part->fittedCenter_)),
                                   part->shape_.get());
            part->partChanged_ = false;
        }
        shape = &compound;
    }
    rigid.setCollisionShape(shape);

    if (body.isKinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps marks a massless body static; it is moved by code instead.
        rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT |
                                                              btCollisionObject::CF_KINEMATIC_OBJECT));
        // No inertia means no rotation from contacts.
        rigid.setMassProps(std::max(body.mass, kSmallestMass), btVector3(0, 0, 0));
        body.massApplied_ = body.mass;
    }
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.updateInertiaTensor();
    body.kinematicApplied_ = body.isKinematic;

    Transform& transform = body.transform();
    body.writtenPosition_ = transform.position();
    body.writtenRotation_ = transform.rotation();
    const btTransform placement = toBullet(body.writtenPosition_, body.writtenRotation_);
    rigid.setWorldTransform(placement);
    rigid.setInterpolationWorldTransform(placement);
    // A body without solid colliders still moves, but meets nothing.
    const int mask = body.parts_.empty() ? 0 : btBroadphaseProxy::AllFilter;
    bullet_->world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, mask);
    body.inWorld_ = true;
}

// --- the step ------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(float stepSeconds) {
    placeBeforeStep(stepSeconds);
    // maxSubSteps 0: exactly one step of exactly this length, no interpolation.
    bullet_->world.stepSimulation(stepSeconds, 0, stepSeconds);
    writeBackAfterStep();
    boundsStale_ = true;
    contacts_->gather(bullet_->dispatcher);
    contacts_->deliver();
}

void PhysicsWorld::placeBeforeStep(float stepSeconds) {
    // Field changes that alter how a shape or body is built.
    for (Collider* collider : colliders_)
        if (collider->isTrigger != collider->triggerApplied_) {
            collider->needsBinding_ = true;
            changesPending_ = true;
        }
    for (Rigidbody* body : bodies_)
        if (body->isKinematic != body->kinematicApplied_ ||
            (body->directShape_ && body->parts_[0]->center != Vector3{0, 0, 0})) {
            body->needsRebuild_ = true;
            changesPending_ = true;
        }
    flushChanges();

    for (Collider* collider : colliders_) {
        Transform& transform = collider->transform();
        const Vector3 scale = absolute(transform.lossyScale());
        const Vector3 size = collider->shapeSize(scale);
        bool changed = false;
        if (size != collider->fittedSize_) {
            collider->resizeShape(*collider->shape_, size);
            collider->fittedSize_ = size;
            changed = true;
        }
        const Vector3 center = collider->center * scale;
        if (center != collider->fittedCenter_) {
            collider->fittedCenter_ = center;
            changed = true;
        }
        if (collider->objectInWorld_) {
            const Quaternion rotation = transform.rotation();
            collider->object_->setWorldTransform(
                toBullet(transform.position() + rotation * center, rotation));
        } else {
            collider->partChanged_ = changed;
        }
    }

    const btVector3 gravity = toBullet(gravity_);
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_) continue;
        btRigidBody& rigid = *body->body_;
        if (body->compound_ && !body->directShape_) {
            bool reshaped = false;
            for (std::size_t i = 0; i < body->parts_.size(); ++i)
                if (Collider* part = body->parts_[i]; part->partChanged_) {
                    body->compound_->updateChildTransform(
                        static_cast<int>(i),
                        btTransform(btQuaternion::getIdentity(), toBullet(part->fittedCenter_)), false);
                    part->partChanged_ = false;
                    reshaped = true;
                }
            if (reshaped) body->compound_->recalculateLocalAabb();
        }

        Transform& transform = body->transform();
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        if (body->kinematicApplied_) {
            // Bullet derives the kinematic velocity from this move, so contacts push properly.
            rigid.setWorldTransform(
                toBullet(body->hasPendingMove_ ? body->pendingPosition_ : position, rotation));
            continue;
        }
        if (body->mass != body->massApplied_) {
            rigid.setMassProps(std::max(body->mass, kSmallestMass), btVector3(0, 0, 0));
            body->massApplied_ = body->mass;
        }
        rigid.setGravity(body->useGravity ? gravity : btVector3(0, 0, 0));
        const bool moved = position != body->writtenPosition_;
        if (moved || rotation != body->writtenRotation_) {
            // Code placed it: a teleport, keeping the velocity.
            btTransform placement = rigid.getWorldTransform();
            if (moved) placement.setOrigin(toBullet(position));
            placement.setRotation(toBullet(rotation));
            rigid.setWorldTransform(placement);
            rigid.setInterpolationWorldTransform(placement);
        }
        body->writtenPosition_ = position;
        body->writtenRotation_ = rotation;
        // A move goes through the solver as extra velocity for this one step, so that what is
        // in the way stops it instead of being sunk into; writeBackAfterStep takes it off again.
        const btVector3 velocity = rigid.getLinearVelocity();
        btVector3 move(0, 0, 0);
        if (body->hasPendingMove_ && stepSeconds > 0)
            move = (toBullet(body->pendingPosition_) - rigid.getWorldTransform().getOrigin()) / stepSeconds;
        body->moveVelocity_ = toVector3(move);
        body->stepVelocity_ = toVector3(velocity + move);
        if (body->hasPendingMove_) rigid.setLinearVelocity(velocity + move);
    }
}

void PhysicsWorld::writeBackAfterStep() {
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_) continue;
        btRigidBody& rigid = *body->body_;
        Transform& transform = body->transform();
        if (body->kinematicApplied_) {
            if (body->hasPendingMove_) transform.setPosition(body->pendingPosition_);
            body->hasPendingMove_ = false;
            body->stepVelocity_ = toVector3(rigid.getLinearVelocity());
            continue;
        }
        if (body->hasPendingMove_) takeMoveOff(*body);
        const Vector3 position = toVector3(rigid.getWorldTransform().getOrigin());
        if (position != body->writtenPosition_) {
            transform.setPosition(position);
            // Read back, so that rounding under a parent does not look like a teleport.
            body->writtenPosition_ = transform.position();
        }
        body->hasPendingMove_ = false;
    }
}

// The velocity a move lent the body for its step is taken back, except for what contacts
// absorbed of it: a body whose move was blocked stops, with no velocity pointing back, while
// knocks from contacts beyond that stay with it.
void PhysicsWorld::takeMoveOff(Rigidbody& body) {
    const btVector3 move = toBullet(body.moveVelocity_);
    const btScalar speed = move.length();
    if (speed <= 0) return;
    btRigidBody& rigid = *body.body_;
    const btVector3 along = move / speed;
    const btVector3 after = rigid.getLinearVelocity();
    const btScalar change = (after - toBullet(body.stepVelocity_)).dot(along);
    const btScalar absorbed = std::clamp(change, -speed, btScalar(0));
    rigid.setLinearVelocity(after - along * (speed + absorbed));
}

// --- queries -------------------------------------------------------------------------------

bool PhysicsWorld::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const float length = glm::length(ray.direction);
    if (!(maxDistance > 0) || !(length > 0)) return false;
    const Vector3 direction = ray.direction / length;
    const float distance = std::min(maxDistance, kLongestRay);

    flushChanges();
    if (boundsStale_) {
        // After a step Bullet's bounds still enclose the dynamic bodies where they were before
        // it; the rest did not move. They are refreshed in Bullet's own order, as its full update
        // would, so its broadphase ends up the same.
        const btCollisionObjectArray& objects = bullet_->world.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            if (!objects[i]->isStaticOrKinematicObject()) bullet_->world.updateSingleAabb(objects[i]);
        boundsStale_ = false;
    }
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.origin + direction * distance);
    Bullet::ClosestSolidHit result(from, to);
    bullet_->world.rayTest(from, to, result);
    if (!result.hasHit()) return false;
    Collider* collider = colliderOf(*result.m_collisionObject, result.childIndex);
    if (!collider) return false;

    hit.collider = collider;
    hit.gameObject = &collider->gameObject();
    hit.bodyObject = collider->body_ ? &collider->body_->gameObject() : hit.gameObject;
    hit.distance = result.m_closestHitFraction * distance;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = toVector3(result.normal.length2() > 0 ? result.normal.normalized() : result.normal);
    return true;
}

// --- what Bullet's objects stand for -------------------------------------------------------

Collider* PhysicsWorld::colliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == ColliderObject) return static_cast<Collider*>(object.getUserPointer());
    if (object.getUserIndex() != BodyObject) return nullptr;
    const Rigidbody& body = *static_cast<const Rigidbody*>(object.getUserPointer());
    if (body.parts_.empty()) return nullptr;
    if (body.directShape_ || childIndex < 0 || childIndex >= static_cast<int>(body.parts_.size()))
        return body.parts_[0];
    return body.parts_[static_cast<std::size_t>(childIndex)];
}

Rigidbody* PhysicsWorld::ownerOf(const btCollisionObject& object) {
    if (object.getUserIndex() == BodyObject) return static_cast<Rigidbody*>(object.getUserPointer());
    if (object.getUserIndex() == ColliderObject)
        return static_cast<const Collider*>(object.getUserPointer())->body_;
    return nullptr;
}

bool PhysicsWorld::isTrigger(const btCollisionObject& object) {
    return object.getUserIndex() == ColliderObject &&
           static_cast<const Collider*>(object.getUserPointer())->triggerApplied_;
}

// Removal waits for the end of the frame; until then what is being destroyed is not hit.
bool PhysicsWorld::isBeingDestroyed(const btCollisionObject& object) {
    if (object.getUserIndex() == ColliderObject)
        return static_cast<const Collider*>(object.getUserPointer())->isBeingDestroyed();
    return object.getUserIndex() == BodyObject &&
           static_cast<const Rigidbody*>(object.getUserPointer())->isBeingDestroyed();
}

bool PhysicsWorld::isDynamicShape(const btCollisionObject& object) {
    return object.getUserIndex() == BodyObject &&
           !static_cast<const Rigidbody*>(object.getUserPointer())->kinematicApplied_;
}

bool PhysicsWorld::shouldMeet(const btCollisionObject& a, const btCollisionObject& b) {
    const Rigidbody* owner = ownerOf(a);
    if (owner && owner == ownerOf(b)) return false;
    if (isTrigger(a) || isTrigger(b)) return true;
    return isDynamicShape(a) || isDynamicShape(b);
}

} // namespace ob

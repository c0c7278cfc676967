// What one engine frame costs with a busy physics scene, next to a bare Bullet world stepping
// the same bodies, plus ray casts among them; each reports the heap allocations it made.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocationCounter.h"

#include <array>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ob {
namespace {

using test::AllocationCounter;

// One frame of 1/50 s is exactly one physics step of 0.02 s.
constexpr float kFrameSeconds = 0.02f;
constexpr int kHookObjects = 200;
constexpr int kBodies = 60;
constexpr int kTriggers = 10;
constexpr int kLanes = 6;
// Long enough for every body to wrap around its lane at least once before measuring.
constexpr int kWarmUpFrames = 1500;

// The same layout for the engine's scene and for the bare world. Bodies fly along -x in six
// lanes at different speeds, so they catch up with each other, and wrap back to the start of
// their lane (a teleport); the triggers sit across the lanes, so bodies keep entering them.
struct BodyLayout {
    Vector3 position;
    float speed;
    bool sphere;
};

BodyLayout bodyLayout(int i) {
    const int lane = i % kLanes;
    const int slot = i / kLanes;
    return {{-18 + 4.f * static_cast<float>(slot) + 0.7f * static_cast<float>(lane),
             2.5f * static_cast<float>(lane), 0},
            2 + 0.5f * static_cast<float>(i % 5),
            i % 2 == 0};
}

Vector3 triggerPosition(int j) {
    return {-16 + 3.5f * static_cast<float>(j), 2.5f * static_cast<float>(j % kLanes), 0};
}

constexpr float kLaneStart = 22;
constexpr float kLaneEnd = -20;

// A typical light frame hook.
class Spinner : public Component {
public:
    void onFrame() override { angle_ += 90 * Time::deltaTime(); }
    float angle_ = 0;
};

// Flies its body along its lane, as an enemy does, and wraps it back at the end.
class LaneFlyer : public Component {
public:
    float speed = 2;
    void onStart() override { body_ = gameObject().getComponent<Rigidbody>(); }
    void onPhysicsStep() override {
        const Vector3 p = transform().position();
        if (p.x < kLaneEnd) transform().setPosition({p.x + (kLaneStart - kLaneEnd), p.y, 0});
        body_->setVelocity({-speed, 0, 0});
    }
    void onCollisionBegin(const Collision&) override { ++collisions; }
    long collisions = 0;

private:
    Rigidbody* body_ = nullptr;
};

// Counts what its trigger reports, as the laser or a pickup would react.
class TriggerCounter : public Component {
public:
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerStay(Collider&) override { ++stays; }
    long enters = 0;
    long stays = 0;
};

void buildScene(Scene& s) {
    for (int i = 0; i < kHookObjects; ++i)
        s.createObject("hook").addComponent<Spinner>();
    for (int i = 0; i < kBodies; ++i) {
        const BodyLayout layout = bodyLayout(i);
        GameObject& enemy = s.createObject("enemy");
        enemy.transform().setPosition(layout.position);
        if (layout.sphere)
            enemy.addComponent<SphereCollider>().radius = 0.5f;
        else
            enemy.addComponent<BoxCollider>();
        enemy.addComponent<Rigidbody>();
        enemy.addComponent<LaneFlyer>().speed = layout.speed;
    }
    for (int j = 0; j < kTriggers; ++j) {
        GameObject& zone = s.createObject("zone");
        zone.transform().setPosition(triggerPosition(j));
        auto& box = zone.addComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        zone.addComponent<TriggerCounter>();
    }
}

// The engine with its physics world and the scene, warmed up to a steady state.
class EngineScene {
public:
    EngineScene() {
        engine_.addSystem(physics_);
        SceneManager::registerScene("Physics benchmark", buildScene);
        engine_.loadSceneNow("Physics benchmark");
        for (int i = 0; i < kWarmUpFrames; ++i)
            engine_.tick(kFrameSeconds);
    }
    void frame() { engine_.tick(kFrameSeconds); }

    // What the scene's components have been told so far: trigger enters, trigger stays and
    // collisions begun (each collision counted by both bodies).
    std::array<long, 3> events() const {
        std::array<long, 3> sum{};
        std::vector<TriggerCounter*> triggers;
        engine_.activeScene()->findComponents(triggers);
        for (const TriggerCounter* t : triggers) {
            sum[0] += t->enters;
            sum[1] += t->stays;
        }
        std::vector<LaneFlyer*> flyers;
        engine_.activeScene()->findComponents(flyers);
        for (const LaneFlyer* f : flyers)
            sum[2] += f->collisions;
        return sum;
    }

private:
    Engine engine_;
    PhysicsWorld physics_;
};

// The same bodies and triggers in a Bullet world driven directly, set up the way the engine
// sets them up (no rotation from contacts, no sleeping, no gravity).
class BareWorld {
public:
    BareWorld()
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, 0, 0));
        for (int i = 0; i < kBodies; ++i) {
            const BodyLayout layout = bodyLayout(i);
            shapes_.push_back(layout.sphere ? std::unique_ptr<btCollisionShape>(new btSphereShape(0.5f))
                                            : std::unique_ptr<btCollisionShape>(
                                                  new btBoxShape(btVector3(0.5f, 0.5f, 0.5f))));
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes_.back().get(),
                                                          btVector3(0, 0, 0));
            auto body = std::make_unique<btRigidBody>(info);
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(),
                            btVector3(layout.position.x, layout.position.y, layout.position.z)));
            body->setAngularFactor(0);
            body->setFlags(0); // no gyroscopic forces, as the engine's bodies
            body->forceActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body.get());
            bodies_.push_back(std::move(body));
            speeds_.push_back(layout.speed);
        }
        for (int j = 0; j < kTriggers; ++j) {
            shapes_.push_back(std::make_unique<btBoxShape>(btVector3(1, 1, 1)));
            auto trigger = std::make_unique<btCollisionObject>();
            trigger->setCollisionShape(shapes_.back().get());
            const Vector3 p = triggerPosition(j);
            trigger->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            trigger->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_.addCollisionObject(trigger.get());
            triggers_.push_back(std::move(trigger));
        }
        for (int i = 0; i < kWarmUpFrames; ++i)
            step();
    }
    ~BareWorld() {
        for (auto& trigger : triggers_)
            world_.removeCollisionObject(trigger.get());
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
    }

    void step() {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            btRigidBody& body = *bodies_[i];
            btTransform placement = body.getWorldTransform();
            if (placement.getOrigin().x() < kLaneEnd) {
                placement.getOrigin().setX(placement.getOrigin().x() + (kLaneStart - kLaneEnd));
                body.setWorldTransform(placement);
                body.setInterpolationWorldTransform(placement);
            }
            body.setLinearVelocity(btVector3(-speeds_[i], 0, 0));
        }
        world_.stepSimulation(kFrameSeconds, 0, kFrameSeconds);
    }

private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btCollisionObject>> triggers_;
    std::vector<float> speeds_;
};

// Runs `body` once per iteration and reports the heap allocations it made.
template <class Body> void measure(benchmark::State& state, Body&& body) {
    const std::uint64_t before = AllocationCounter::allocations();
    std::int64_t iterationsWithAllocations = 0;
    for (auto _ : state) {
        const std::uint64_t start = AllocationCounter::allocations();
        body();
        iterationsWithAllocations += AllocationCounter::allocations() != start;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocations/iteration"] =
        static_cast<double>(AllocationCounter::allocations() - before) / iterations;
    state.counters["iterations with allocations"] = static_cast<double>(iterationsWithAllocations);
}

void engineFrame(benchmark::State& state) {
    EngineScene scene;
    const std::array<long, 3> before = scene.events();
    measure(state, [&] { scene.frame(); });
    const std::array<long, 3> after = scene.events();
    const auto perFrame = [&](int i) {
        return static_cast<double>(after[static_cast<std::size_t>(i)] - before[static_cast<std::size_t>(i)]) /
               static_cast<double>(state.iterations());
    };
    state.counters["trigger enters/frame"] = perFrame(0);
    state.counters["trigger stays/frame"] = perFrame(1);
    state.counters["collisions begun/frame"] = perFrame(2) / 2;
}

void bareBulletStep(benchmark::State& state) {
    BareWorld world;
    measure(state, [&] { world.step(); });
}

void rayCast(benchmark::State& state) {
    EngineScene scene;
    const float length = static_cast<float>(state.range(0));
    int lane = 0;
    int hits = 0;
    // The world's very first ray grows Bullet's ray stack once; steady play is what is measured.
    RaycastHit first;
    Physics::raycast({{0, 0, 0}, {-1, 0, 0}}, length, first);
    measure(state, [&] {
        // Along a lane, from behind its start, towards the bodies flying in it.
        const Ray ray{{kLaneStart + 5, 2.5f * static_cast<float>(lane), 0}, {-1, 0, 0}};
        lane = (lane + 1) % kLanes;
        RaycastHit hit;
        hits += Physics::raycast(ray, length, hit);
        benchmark::DoNotOptimize(hit);
    });
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

BENCHMARK(engineFrame)->Name("EngineFrame/200 hooks, 60 bodies, 10 triggers");
BENCHMARK(bareBulletStep)->Name("BareBulletStep/60 bodies, 10 triggers");
BENCHMARK(rayCast)->Name("RayCast")->Arg(35)->Arg(500);

} // namespace
} // namespace ob

BENCHMARK_MAIN();

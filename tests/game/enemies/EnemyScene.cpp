// The enemy tests' scene: the game's own enemy template beside plain objects, effects that record
// themselves.
#include "EnemyScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/audio/MusicController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/Formation.h"
#include "game/enemies/ImmuneText.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/player/PlayerController.h"
#include "game/player/Shield.h"
#include "game/pools/ObjectPooler.h"
#include "game/pools/PooledObject.h"
#include "game/saved/SavedKeys.h"
#include "scenes/GamePools.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ob::game {

namespace {

// Notes every hand-out of its pooled object in the scene's log.
class SpawnRecorder : public Component, public PooledObject {
public:
    // The log is kept as a pointer, so it has to outlive the component. The templates below pass
    // spawnLog_, which ties their objects to this EnemyScene staying alive at the same address.
    SpawnRecorder(std::vector<EnemyScene::Spawned>& log, std::string tag)
        : log_(&log), tag_(std::move(tag)) {}
    // Reads the transform when the hook runs, so the entry keeps the position of the hand-out and
    // later moves do not change it.
    void onObjectSpawn() override { log_->push_back({tag_, transform().position()}); }

private:
    std::vector<EnemyScene::Spawned>* log_;
    std::string tag_;
};

// Every tag an enemy or the ship hands out, apart from the enemies and the immune label.
constexpr std::string_view kEffectTags[] = {
    poolTags::Explosion,
    poolTags::EnemyMuzzle,
    poolTags::EnemyHit,
    poolTags::AwakeEnemy,
    poolTags::EnemyTeleport,
    poolTags::ShieldExplosion,
    poolTags::ShieldExplosionDamage,
    poolTags::AmmoPowerUp,
    poolTags::EnergyPowerUp,
    poolTags::SlowMotionPowerUp,
    poolTags::HazardBarrel,
    poolTags::NuclearBomb,
    poolTags::PlayerMuzzle,
    poolTags::PlayerHit,
};

} // namespace

EnemyScene::EnemyScene(test::GameWorld& world) : EnemyScene(world, Options{}) {}

// The keys are saved before the load, so they are in place when the start hooks run in the first
// frame.
EnemyScene::EnemyScene(test::GameWorld& world, Options options) {
    // Any number, as an edited file may hold one.
    save(keys::difficulty, static_cast<Difficulty>(options.difficulty));
    save(keys::firstEnemyAwake, options.weaponUnlocked ? 1 : 0);
    // The tests check their own time scale; the laser's unlock would slow it down.
    save(keys::unlockLaser, 1);
    // build fills the public pointers, then one frame runs the start hooks, so a test gets
    // components that have already started. The options are captured by copy, the scene helper by
    // address.
    world.load([this, options](Scene& s) { build(s, options); }, "Enemies");
    world.frames(1);
}

// The pointers set here do not own anything; those of parts that were not asked for, shipShield
// and panels, stay null.
void EnemyScene::build(Scene& s, const Options& options) {
    GameObject& view = s.createObject("Main Camera");
    view.setTag("MainCamera");
    view.transform().setPosition({0, kRowHeight, -60});
    camera = &view.addComponent<Camera>();

    GameObject& screen = s.createObject("Canvas");
    screen.setTag("canvas");
    screen.addComponent<Canvas>();
    canvas = &screen.transform();

    GameObject& body = s.createObject("Ship");
    body.setTag("Player");
    body.transform().setPosition(kShipPosition);
    body.addComponent<Rigidbody>().isKinematic = true;
    body.addComponent<BoxCollider>().size = {2, 2, 2};
    ship = &body.addComponent<PlayerController>();
    // The shell's box reaches 3 units from its centre against the hull's 1, so it encloses the
    // ship.
    if (options.shipShield) {
        GameObject& shell = s.createObject("Shield", &body.transform());
        shipShield = &shell.addComponent<Shield>();
        shipShield->wiring.collider = &shell.addComponent<BoxCollider>();
        shipShield->wiring.collider->size = {6, 6, 6};
        ship->wiring.shieldObject = &shell;
        ship->wiring.shield = shipShield;
    }

    GameObject& pools = s.createObject("ObjectPooler");
    pooler = &pools.addComponent<ObjectPooler>();
    // An entry holds a tag, a template and a count. The health bar template is made first because
    // the enemy template takes it as an argument.
    pooler->wiring.pools.push_back({std::string(poolTags::Enemy),
                                    &scenes::enemyTemplate(s, scenes::healthBarTemplate(s)),
                                    options.enemyPool});
    for (std::string_view tag : kEffectTags) {
        // The factory may run after this loop step has ended, so it captures its own copy of the
        // name.
        const std::string name(tag);
        const Template& effect = s.addTemplate(name, [this, name](Scene& sc) -> GameObject& {
            GameObject& object = sc.createObject(name);
            object.addComponent<SpawnRecorder>(spawnLog_, name);
            return object;
        });
        pooler->wiring.pools.push_back({name, &effect, 2});
    }
    // The label stands outside kEffectTags because it needs more than a recorder: a rectangle
    // anchored at the centre and the game's own ImmuneText.
    const Template& label = s.addTemplate("InmunityText", [this](Scene& sc) -> GameObject& {
        GameObject& object = sc.createObject("InmunityText");
        object.addComponent<UiRect>().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {160, 40}, {0, 0});
        object.addComponent<SpawnRecorder>(spawnLog_, std::string(poolTags::ImmunityText));
        object.addComponent<ImmuneText>();
        return object;
    });
    pooler->wiring.pools.push_back({std::string(poolTags::ImmunityText), &label, 2});

    GameObject& waves = s.createObject("EnemySpawner");
    spawner = &waves.addComponent<EnemySpawner>();
    // Each further point lies 3 to the side and 6 up: size 3 gives (0, 110), (3, 116) and (6,
    // 122), neighbours about 6.7 apart. The number in the name is the scene index, which the
    // spawner tests read back.
    auto formation = [&](int size, int index) -> GameObject& {
        GameObject& shape = s.createObject("Formation" + std::to_string(index), &waves.transform());
        shape.transform().setPosition({30, 0, 0});
        // Farther apart than an enemy is wide (about 5 units), so copies do not push each other.
        for (int i = 0; i < size; ++i)
            s.createObject("SpawnPoint", &shape.transform())
                .transform()
                .setLocalPosition({3.f * i, kRowHeight + 6.f * i, 0});
        shape.addComponent<Formation>();
        return shape;
    };
    int index = 0;
    for (int size : options.formations)
        formation(size, index++);
    // Takes the index after the last active formation, so with 24 sizes before it this is
    // Formation24.
    if (options.inactiveFormation > 0) formation(options.inactiveFormation, index++).setActive(false);

    GameObject& tracks = s.createObject("Music");
    music = &tracks.addComponent<MusicController>();

    if (options.informationPanels) {
        GameObject& set = s.createObject("ObjectsInformation");
        for (int i = 0; i < 10; ++i) {
            GameObject& panel = s.createObject("Panel" + std::to_string(i), &set.transform());
            panel.addComponent<Positioned>().tuning.visiblePosition = {0, 300, 0};
        }
        // The set is added last, when its ten panels already exist as children.
        panels = &set.addComponent<ObjectsInformation>();
    }
}

// The pool must have an object to give, as the result is used directly. track then puts it in the
// spawner's list, so that cleanSceneEnemies reaches it too.
Enemy& EnemyScene::spawn(Enemy::EnemyType kind, const Vector3& position) {
    GameObject* object = pooler->spawnFromPool(poolTags::Enemy, position, math::identity());
    Enemy& enemy = *object->getComponent<Enemy>();
    enemy.setEnemyType(kind);
    spawner->track(object);
    return enemy;
}

void EnemyScene::seedNextValue(float r) {
    for (std::uint64_t seed = 1;; ++seed) {
        Random::seed(seed);
        if (std::abs(Random::value() - r) < 0.001f) {
            // The trial above used up the draw, so the same seed is set again to make that draw
            // the next one.
            Random::seed(seed);
            return;
        }
    }
}

// Counts the entries since the last clearSpawnLog. Enemies do not appear in the log, since their
// template gets no recorder.
int EnemyScene::spawned(std::string_view tag) const {
    return static_cast<int>(
        std::count_if(spawnLog_.begin(), spawnLog_.end(), [tag](const Spawned& s) { return s.tag == tag; }));
}

} // namespace ob::game

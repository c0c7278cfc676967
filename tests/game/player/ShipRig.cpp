// The ship's test scene: the designer's wiring of the "Game" scene reduced to what the ship
// touches, with pools that count what they hand out.
#include "game/player/ShipRig.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/PlayButton.h"
#include "game/player/BulletShoot.h"
#include "game/player/Laser.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/player/RingController.h"
#include "game/player/Shield.h"
#include "game/player/ShootLaser.h"
#include "game/pools/ObjectPooler.h"
#include "game/pools/PooledObject.h"
#include "game/saved/SavedKeys.h"
#include "platform/controls/CameraShaker.h"
#include "platform/controls/FixedJoystick.h"
#include "support/GameWorld.h"

#include <cstdint>
#include <vector>

namespace ob::game {

namespace {

// Counts the hand-outs of its pool; the copy stays out, so every hand-out is a fresh count.
class SpawnCounter : public Component, public PooledObject {
public:
    void onObjectSpawn() override {
        ++spawns->count;
        spawns->last = &gameObject();
    }
    // Points into the rig's table of counts. The template builder sets it when a copy is made, so
    // it is in place before the pool hands the copy out.
    ShipRig::Spawns* spawns = nullptr;
};

std::shared_ptr<AudioClip> silence(const char* name, float seconds) {
    // A mono clip holds one sample per tick, so 0.5 s becomes 4000 zeros. The tests need the
    // clip's length, not its sound.
    constexpr int kRate = 8000;
    return AudioClip::fromSamples(
        name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate), 0), 1, kRate);
}

// The position is local to the parent, so a child of the turned ship follows the ship's heading.
GameObject& child(Scene& scene, GameObject& parent, const char* name, const Vector3& at = {0, 0, 0}) {
    GameObject& object = scene.createObject(name, &parent.transform());
    object.transform().setLocalPosition(at);
    return object;
}

// There is no mesh, and each call makes a new material, so a change to one object's material does
// not show on another.
MeshRenderer& model(GameObject& object, ShaderKind kind = ShaderKind::Lit) {
    return object.addComponent<MeshRenderer>(nullptr, std::make_shared<Material>(kind));
}

} // namespace

ShipRig::ShipRig(test::GameWorld& world) : world_(world) {
    // The components receive bare pointers to these clips, so the rig owns them and keeps them
    // alive across loads.
    hitClip_ = silence("hit", 0.5f);
    lostLifeSound = silence("lostLife", 0.4f);
    otherLostLifeSound = silence("otherLostLife", 0.4f);
}

ShipRig::~ShipRig() = default;

void ShipRig::load(int firstEnemyAwake, int unlockLaser) {
    // Both values are saved before the scene is built, so objects that read them as they start
    // find them in place.
    save(keys::firstEnemyAwake, firstEnemyAwake);
    save(keys::unlockLaser, unlockLaser);
    // The builder stores the address of each object in the rig's members. A second load overwrites
    // them all, so pointers copied out of the rig earlier must not be used afterwards.
    world_.load([this](Scene& s) {
        GameObject& eye = s.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({0, 115, -40});
        eye.addComponent<Camera>();
        shaker = &eye.addComponent<CameraShaker>();

        GameObject& ringHolder = s.createObject("Rings");
        rings = &ringHolder.addComponent<RingController>();
        rings->setEnabled(false); // the ship switches them on
        ring = &model(child(s, ringHolder, "Ring"));
        rings->wiring.ringRenderers.push_back(ring);

        GameObject& base = s.createObject("ShipBase");
        // The base stays at the origin unturned, so the ship's local position is also its world
        // position.
        GameObject& body = child(s, base, "Ship", kShipPosition);
        body.setTag("Player");
        // Faces the ship along world +x. The local z offsets of its children then run along x: the
        // aim point sits 1.5 ahead of the ship.
        body.transform().setRotation(math::euler(0, 90, 0));
        ship = &body.addComponent<PlayerController>();
        shipModel = ship->wiring.meshRenderer = &model(body);
        hitSound = ship->wiring.audioSource = &body.addComponent<AudioSource>();
        hitSound->clip = hitClip_.get();
        ship->wiring.aim = &child(s, body, "Aim", {0, 0, 1.5f}).transform();

        GameObject& shell = child(s, body, "Shield");
        shield = &shell.addComponent<Shield>();
        shield->wiring.meshRenderer = &model(shell, ShaderKind::Shield);
        shield->wiring.collider = &shell.addComponent<BoxCollider>();
        ship->wiring.shieldObject = &shell;
        ship->wiring.shield = shield;

        afterBurner = ship->wiring.afterBurner = &child(s, body, "AfterBurner", {0, 0, -1});
        afterBurner->setActive(false);

        beam = ship->wiring.laser = &child(s, body, "Laser", {0, 0, 1.5f});
        BoxCollider& volume = beam->addComponent<BoxCollider>();
        volume.isTrigger = true;
        // With a length of 20 and a centre at 10, the volume starts at the beam's own origin and
        // reaches 20 ahead, not behind the ship. Moving one value without the other would shift
        // that start.
        volume.size = {1, 1, 20};
        volume.center = {0, 0, 10};
        beam->addComponent<Laser>();
        beam->setActive(false);

        poisonCloud = ship->wiring.poisonEffect = &child(s, body, "Poison", {0, 0, 3});
        poisonCloud->setActive(false);

        lifeBar = ship->wiring.lifeBarPulse = &s.createObject("LifeBar").addComponent<Image>();
        lifeOverlay = ship->wiring.lifeOverlay = &s.createObject("LifeOverlay").addComponent<Image>();
        gameOverScreen = ship->wiring.gameOverPanel = &s.createObject("GameOver");
        gameOverScreen->setActive(false);

        GameObject& fire = s.createObject("FireButton");
        fireButton = &fire.addComponent<BulletShoot>();
        fire.addComponent<AudioSource>();
        // Makes Space act as this button, which is how the tests hold fire; L does the same for
        // the laser button below.
        fire.addComponent<KeyBinding>(std::initializer_list<Key>{Key::Space});
        fireButton->wiring.bulletArray = &child(s, fire, "BulletGauge").addComponent<Image>();

        GameObject& laserFace = s.createObject("LaserButton");
        laserButton = &laserFace.addComponent<ShootLaser>();
        laserButton->wiring.audioSource = &laserFace.addComponent<AudioSource>();
        laserFace.addComponent<KeyBinding>(std::initializer_list<Key>{Key::L});
        laserButton->wiring.laserArray = &child(s, laserFace, "LaserGauge").addComponent<Image>();

        joystick = &s.createObject("Joystick").addComponent<FixedJoystick>();

        GameObject& lives = s.createObject("PlayerHearths");
        hearts = &lives.addComponent<PlayerHearts>();
        lives.addComponent<AudioSource>();
        // The order matters to a test that expects one of the two sounds by its position in the
        // list.
        hearts->wiring.sounds = {lostLifeSound.get(), otherLostLifeSound.get()};
        for (const char* name : {"Heart0", "Heart1", "Heart2"}) {
            GameObject& heart = s.createObject(name);
            // The hearts start hidden, so one that is found active later was switched on by the
            // game.
            heart.setActive(false);
            hearts->wiring.children.push_back(&heart);
        }
        livesLabel = hearts->wiring.text = &s.createObject("LivesLabel").addComponent<Text>("x3");

        GameObject& start = s.createObject("StartButton");
        startButton = &start.addComponent<Button>();
        playButton = &start.addComponent<PlayButton>();
        playButton->wiring.gameOverPanel = gameOverScreen;

        spawner = &s.createObject("EnemySpawner").addComponent<EnemySpawner>();

        GameObject& pools = s.createObject("ObjectPooler");
        pooler = &pools.addComponent<ObjectPooler>();
        for (std::string_view tag : {poolTags::PlayerMuzzle, poolTags::PlayerHit, poolTags::Explosion}) {
            // An element of a standard map keeps its address when more keys are added, so the
            // pointer stays good through the loop and in the builder. Loading again does not clear
            // the counts; they run on for the rig's lifetime.
            Spawns* counter = &spawns_[std::string(tag)];
            // The counter is captured by value because the builder may run later, when this loop's
            // variables are gone.
            const Template& effect = s.addTemplate(std::string(tag), [counter](Scene& sc) -> GameObject& {
                GameObject& o = sc.createObject("Effect");
                o.addComponent<SpawnCounter>().spawns = counter;
                return o;
            });
            pooler->wiring.pools.push_back({std::string(tag), &effect, 2});
        }

        enemyTemplate_ = &s.addTemplate("TestEnemy", [this](Scene& sc) -> GameObject& {
            GameObject& o = sc.createObject("TestEnemy");
            // A cube of 2, so an enemy placed 12 ahead shows its near face to the ray at 11.
            o.addComponent<BoxCollider>().size = {2, 2, 2};
            // Remembers the newest enemy, since instantiating returns the object and not this
            // component. addEnemy picks it up straight after.
            builtEnemy_ = &o.addComponent<Enemy>();
            return o;
        });
        wallTemplate_ = &s.addTemplate("Wall", [](Scene& sc) -> GameObject& {
            GameObject& o = sc.createObject("Wall");
            // One unit thick and four high and wide, so a wall set at the ship's height covers the
            // straight line of fire.
            o.addComponent<BoxCollider>().size = {1, 4, 4};
            return o;
        });
    });
}

// Needs a loaded scene, because load fills in the button. The extra frame lets the started game
// run once before the test goes on.
void ShipRig::startGame() {
    startButton->click();
    world_.frames(1);
}

Enemy& ShipRig::addEnemy(const Vector3& position, bool awake, float health) {
    world_.scene().instantiate(*enemyTemplate_, position, math::identity());
    // Valid only right after the line above, which has just built this enemy; the next one built
    // replaces it.
    Enemy& enemy = *builtEnemy_;
    enemy.setEnemyType(Enemy::EnemyType::generic);
    enemy.pauseEnemy(true);
    enemy.setAwake(awake);
    // The maximum and the current health get the same value, so an enemy made with 10 health
    // starts full and not at a hundredth of the usual 1000.
    enemy.tuning.maxHealth = health;
    enemy.setHealth(health);
    // Tracked last, once the enemy is fully set up. The order of these calls becomes the spawner's
    // list order, by which the ship chooses its target.
    spawner->track(&enemy.gameObject());
    return enemy;
}

GameObject& ShipRig::addWall(const Vector3& position) {
    return world_.scene().instantiate(*wallTemplate_, position, math::identity());
}

int ShipRig::spawned(std::string_view tag) const {
    // Looks the tag up without adding it, so asking for an unknown tag gives 0 and leaves the
    // table as it was.
    auto it = spawns_.find(tag);
    return it == spawns_.end() ? 0 : it->second.count;
}

GameObject* ShipRig::lastSpawned(std::string_view tag) const {
    auto it = spawns_.find(tag);
    // Null for a tag without an entry. Otherwise it is the most recent hand-out, so a test that
    // wants an earlier one must read it before the next spawn.
    return it == spawns_.end() ? nullptr : it->second.last;
}

} // namespace ob::game

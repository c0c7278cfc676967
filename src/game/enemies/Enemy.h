// An enemy ship: it approaches asleep behind its shield, wakes past its line, turns to the ship,
// spins its weapon up and shoots; its kind decides how hits, shields and rams play out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>

namespace ob {
class Camera;
class GameObject;
class Rigidbody;
class Slider;
class Template;
class Transform;
} // namespace ob

namespace ob::game {

class EnemyShield;
class EnemySpawner;
class ObjectPooler;
class ShipTarget;

// What dealt a hit: the kinds' shields tell them apart.
enum class DamageSource { Gun, Laser, ShockWave };

class Enemy final : public Component {
public:
    // A kind needs its own case in both SetEnemyType and takeDamage; without the latter, hits are
    // only logged and do no damage.
    enum class EnemyType { teleporter = 0, shielder = 1, exploder = 2, runner = 3, generic = 4 };

    // The lane the enemies fly in, world heights; a teleport stays inside it.
    static constexpr float minY = 104;
    static constexpr float maxY = 120;
    static constexpr float kStartSpeed = 4; // world units a second each life starts at
    static constexpr float speedIncrease = 4; // world units a second gained each second
    static constexpr float weaponMaxSpinSpeed = 600; // degrees a second the weapon spins at to fire
    static constexpr float awakeAtDistanceInX = -15; // world x past which an enemy wakes and halts
    static constexpr std::string_view kMuzzlePoolTag = "EnemyMuzzle";
    static constexpr std::string_view kHitPoolTag = "EnemyHit";
    static constexpr std::string_view kAwakePoolTag = "AwakeEnemy";

    // Drawn for each copy at creation from the difficulty, then set from the kind and the planet's
    // progress each time the copy is sent in; a rig may tune them after that.
    struct Tuning {
        float difficultyModifier = 0.5f; // factor on health, shield and a runner's speed, 0.5..1.2
        float damage = 1; // health a shot takes from the ship, above 0
        float maxSpeed = 8; // top speed, world units a second
        float fireRate = 1; // shots a second once the weapon has spun up, above 0
        float maxHealth = 30; // health of a fresh enemy, above 0
        float weaponSpinAcceleration = 100; // degrees a second gained each second as the weapon spins up
    };
    // The parts of the model the set-up hands in.
    struct Wiring {
        Transform* propulsorLeft = nullptr;
        Transform* propulsorRight = nullptr;
        Transform* weapon = nullptr;
        // Where the parts above sit while the enemy sleeps.
        Transform* sleepLeft = nullptr;
        Transform* sleepRight = nullptr;
        Transform* sleepWeapon = nullptr;
        Transform* aim = nullptr; // the muzzle: shots go along its forward axis
        // The health bar, with the shield bar as a child, copied under the canvas.
        const Template* healthBarTemplate = nullptr;
    };
    Tuning tuning;
    Wiring wiring;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionBegin(const Collision& collision) override;

    // Behaviour.
    void setDifficultyModifiers();
    // The turn every enemy sleeps in, set by randomStartRotation.
    static Quaternion sleepingRotation();
    // The colour of a kind's shield (values may lie far above 1; they saturate on screen).
    static Color shieldColor(EnemyType kind);
    void randomStartRotation();
    void sleepPosition();
    void awakePosition();
    void awakeAtDistance();
    void lookToPlayer();
    void rotateWeaponAndShoot();
    void translateTowardsPlayer();
    void updateHealthBarPosition();
    void pauseEnemy(bool state);
    bool isAwake() const { return awake_; }
    bool isAlive() const { return alive_; }
    bool hasShield() const;

    // Kinds, damage and death.
    void setEnemyType(EnemyType kind);
    void takeDamage(float damage, DamageSource source);
    void genericDamage(float damage, DamageSource source);
    void basicDamage(float damage, DamageSource source);
    void shielderDamage(float damage, DamageSource source);
    void teleportPerk();
    void exploderPerk();
    void destroyShield();
    void showImmunity();
    void die();
    void dieNoReward();
    void spawnPowerUps();
    // The share of health left, 1 full.
    float getPercent() const { return currentHealth_ / tuning.maxHealth; }

    EnemyType type() const { return type_; }
    float currentHealth() const { return currentHealth_; }
    // World units a second now; it ramps up to the tuning's top speed.
    float speed() const { return speed_; }
    // Degrees a second the weapon spins at now.
    float weaponSpinSpeed() const { return weaponSpinSpeed_; }
    // Game time of the next try at a shot.
    float nextFire() const { return nextFire_; }
    bool inPause() const { return inPause_; }
    EnemyShield* shield() const { return shield_; }
    // The copy of the bars under the canvas, and its two sliders; null without a bar template.
    GameObject* healthBarSliderClone() const { return healthBarSliderClone_; }
    Slider* healthBarSlider() const { return healthBarSlider_; }
    Slider* shieldSlider() const { return shieldSlider_; }

    // Direct state for test rigs; play itself never calls these.
    void setAwake(bool awake) { awake_ = awake; }
    void setAlive(bool alive) { alive_ = alive; }
    void setHealth(float health) { currentHealth_ = health; }
    void setSpeed(float speed) { speed_ = speed; }

private:
    void healthDamage(float damage);
    void shieldDamage(float damage);
    void spawnEffect(std::string_view tag);
    ObjectPooler* pooler();

    EnemyType type_ = EnemyType::generic;
    Transform* player_ = nullptr;
    Transform* canvas_ = nullptr;
    EnemySpawner* spawner_ = nullptr;
    ObjectPooler* objectPooler_ = nullptr;
    ShipTarget* playerController_ = nullptr;
    EnemyShield* shield_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    Camera* camera_ = nullptr;
    GameObject* healthBarSliderClone_ = nullptr;
    Slider* healthBarSlider_ = nullptr;
    Slider* shieldSlider_ = nullptr;
    // The parts' awake places, taken from the model at creation.
    Vector3 propulsorLeftStart_{0, 0, 0};
    Vector3 propulsorRightStart_{0, 0, 0};
    Vector3 weaponStart_{0, 0, 0};

    float speed_ = kStartSpeed;
    float nextFire_ = 0;
    float currentHealth_ = 0;
    float weaponSpinSpeed_ = 0;
    bool alive_ = true;
    bool awake_ = false;
    bool inPause_ = false;
};

} // namespace ob::game

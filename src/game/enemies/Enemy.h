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

class Enemy final : public Component {
public:
    enum class EnemyType { teleporter = 0, shielder = 1, exploder = 2, runner = 3, generic = 4 };

    EnemyType type = EnemyType::generic;
    Transform* propulsorLeft = nullptr;
    Transform* propulsorRight = nullptr;
    Transform* weapon = nullptr;
    Transform* sleepLeft = nullptr;
    Transform* sleepRight = nullptr;
    Transform* sleepWeapon = nullptr;
    Transform* aim = nullptr;
    Transform* player = nullptr;
    Transform* canvas = nullptr;
    EnemySpawner* spawner = nullptr;
    ObjectPooler* objectPooler = nullptr;
    ShipTarget* playerController = nullptr;
    float dificultyModifier = 0.5f;
    static constexpr float minY = 104;
    static constexpr float maxY = 120;
    float damage = 1;
    float speed = 4;
    float maxSpeed = 8;
    static constexpr float speedIncrease = 4;
    float fireRate = 1;
    float nextFire = 0;
    float maxHealth = 30;
    float currentHealth = 0;
    float healthPercent = 0;
    float weaponRotSpeed = 0;
    static constexpr float weaponRotMaxSpeed = 600;
    float weaponRotAcc = 100;
    static constexpr float awakeAtDistanceInX = -15;
    static constexpr std::string_view MuzzlePrefabTag = "EnemyMuzzle";
    static constexpr std::string_view HitPrefabTag = "EnemyHit";
    static constexpr std::string_view awakePrefabTag = "AwakeEnemy";
    Vector3 startLeftPLP{0, 0, 0};
    Vector3 startrightPLP{0, 0, 0};
    Vector3 startweaponLP{0, 0, 0};
    const Template* healthBarSliderPrefab = nullptr;
    Slider* healthBarSlider = nullptr;
    Slider* shieldSlider = nullptr;
    GameObject* healthBarSliderClone = nullptr;
    Rigidbody* rb = nullptr;
    Camera* cam = nullptr;
    bool alive = true;
    bool awake = false;
    bool inPause = false;
    EnemyShield* shield = nullptr;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionBegin(const Collision& collision) override;

    // Behaviour.
    void SetDificultyModifiers();
    // The turn every enemy sleeps in, set by RandomStartRotation.
    static Quaternion sleepingRotation();
    // The colour of a kind's shield (values may lie far above 1; they saturate on screen).
    static Color shieldColor(EnemyType kind);
    void RandomStartRotation();
    void SleepPosition();
    void AwakePosition();
    void AwakeAtDistance();
    void LookToPlayer();
    void RotateWeaponAndShoot();
    void TranslateTowardsPlayer();
    void UpdateHealthBarPosition();
    void PauseEnemy(bool state);
    bool IsAwake() const { return awake; }
    bool IsAlive() const { return alive; }
    bool HasShield() const;

    // Kinds, damage and death.
    void SetEnemyType(EnemyType _type);
    void takeDamage(float damage, int source);
    void GenericDamage(float damage, int source);
    void BasicDamage(float damage, int source);
    void ShielderDamage(float damage, int source);
    void TeleportPerk();
    void ExploderPerk();
    void DestroyShield();
    void ShowInmunity();
    void Die();
    void DieNoReward();
    void SpawnPowerUps();
    float getPercent();

private:
    void HealthDamage(float damage);
    void ShieldDamage(float damage);
    void spawnEffect(std::string_view tag);
    ObjectPooler* pooler();
};

// Damage sources of takeDamage.
namespace damageSource {
inline constexpr int gun = 0;
inline constexpr int laser = 1;
inline constexpr int shockWave = 2;
} // namespace damageSource

} // namespace ob::game

#include "game/enemies/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/enemies/EnemyShield.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/ShipShield.h"
#include "game/enemies/ShipTarget.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"

#include <cmath>
#include <vector>

namespace ob::game {

namespace {
constexpr float kTurnFactor = 5;
constexpr float kShotRange = 500;
constexpr float kVelocityDamping = 0.9f;
constexpr float kHealthBarRise = 90;
constexpr float kRamDamage = 8;
constexpr float kTeleportStepY = 10;
constexpr float kTeleportReachX = 3;
const Vector3 kGraveyard{-50, 0, 0};

// Colours of the shields by kind, on the 0..1 scale (the exploder's is far above it, as designed).
constexpr Color kTeleporterColor{0, 1, 1, 1};
constexpr Color kShielderColor{1, 0, 0, 1};
constexpr Color kExploderColor{75, 0, 130, 0};
constexpr Color kRunnerColor{1, 235.f / 255.f, 4.f / 255.f, 1};
constexpr Color kGenericColor{0, 1, 0, 1};

void setShown(Slider* slider, bool shown) {
    if (slider) slider->gameObject().setActive(shown);
}
} // namespace

// --- creation and behaviour ----------------------------------------------------------------

void Enemy::onCreate() {
    rb = gameObject().getComponent<Rigidbody>();
    cam = Camera::main();
    if (GameObject* canvasObject = scene().findWithTag("canvas")) canvas = &canvasObject->transform();
    if (healthBarSliderPrefab && canvas) {
        healthBarSliderClone = &scene().instantiate(*healthBarSliderPrefab, canvas);
        // First child of the canvas: the bars draw behind the rest of the interface.
        healthBarSliderClone->transform().setAsFirstSibling();
        std::vector<Slider*> sliders;
        healthBarSliderClone->getComponentsInChildren<Slider>(sliders, true);
        healthBarSlider = healthBarSliderClone->getComponent<Slider>();
        for (Slider* s : sliders)
            if (s != healthBarSlider) {
                shieldSlider = s;
                break;
            }
    }
    if (propulsorLeft) startLeftPLP = propulsorLeft->localPosition();
    if (propulsorRight) startrightPLP = propulsorRight->localPosition();
    if (weapon) startweaponLP = weapon->localPosition();
    shield = gameObject().getComponentInChildren<EnemyShield>(true);
    SetDificultyModifiers();
    UpdateHealthBarPosition();
}

void Enemy::onStart() {
    objectPooler = ObjectPooler::Instance;
    spawner = EnemySpawner::Instance;
    playerController = ShipTarget::Instance;
    if (GameObject* ship = scene().findWithTag("Player")) player = &ship->transform();
}

void Enemy::SetDificultyModifiers() {
    switch (load(keys::dificulty)) {
    case 0:
        dificultyModifier = 0.5f;
        fireRate = Random::range(0.5f, 1.5f);
        weaponRotAcc = Random::range(100.f, 150.f);
        break;
    case 1:
        dificultyModifier = 0.8f;
        fireRate = Random::range(1.5f, 2.f);
        weaponRotAcc = Random::range(150.f, 200.f);
        break;
    case 2:
        dificultyModifier = 1.2f;
        fireRate = Random::range(2.f, 3.f);
        weaponRotAcc = Random::range(200.f, 250.f);
        break;
    default: break; // an unknown level keeps the defaults
    }
}

Quaternion Enemy::sleepingRotation() { return math::quaternion(0.5f, 0.5f, 0.5f, 0.5f); }

Color Enemy::shieldColor(EnemyType kind) {
    switch (kind) {
    case EnemyType::teleporter:
        return kTeleporterColor;
    case EnemyType::shielder:
        return kShielderColor;
    case EnemyType::exploder:
        return kExploderColor;
    case EnemyType::runner:
        return kRunnerColor;
    case EnemyType::generic:
        return kGenericColor;
    }
    return Color::white();
}

void Enemy::RandomStartRotation() { transform().setRotation(sleepingRotation()); }

void Enemy::SleepPosition() {
    if (propulsorLeft && sleepLeft) propulsorLeft->setLocalPosition(sleepLeft->localPosition());
    if (propulsorRight && sleepRight) propulsorRight->setLocalPosition(sleepRight->localPosition());
    if (weapon && sleepWeapon) weapon->setLocalPosition(sleepWeapon->localPosition());
}

void Enemy::AwakePosition() {
    if (propulsorLeft) propulsorLeft->setLocalPosition(startLeftPLP);
    if (propulsorRight) propulsorRight->setLocalPosition(startrightPLP);
    if (weapon) weapon->setLocalPosition(startweaponLP);
    setShown(shieldSlider, false);
}

void Enemy::onFrame() {
    if (inPause) return;
    if (awake) {
        LookToPlayer();
        RotateWeaponAndShoot();
    } else {
        AwakeAtDistance();
    }
    UpdateHealthBarPosition();
}

void Enemy::AwakeAtDistance() {
    if (!(transform().position().x < awakeAtDistanceInX) || awake) return;
    awake = true;
    save(keys::firstEnemyAwake, 1);
    if (ShipTarget::Instance) ShipTarget::Instance->UpdateWeaponShowStatus();
    spawnEffect(awakePrefabTag);
    if (shield) shield->gameObject().setActive(false);
    AwakePosition();
}

void Enemy::LookToPlayer() {
    if (!player) return;
    const Vector3 direction = player->position() - transform().position();
    if (glm::dot(direction, direction) < 1e-10f) return;
    transform().setRotation(
        math::slerp(transform().rotation(), math::lookRotation(direction, math::kUp), kTurnFactor * Time::deltaTime()));
}

void Enemy::RotateWeaponAndShoot() {
    if (weaponRotSpeed < weaponRotMaxSpeed) {
        weaponRotSpeed += weaponRotAcc * Time::deltaTime();
    } else if (Time::time() > nextFire) {
        nextFire = Time::time() + 1 / fireRate;
        RaycastHit hit;
        if (aim && Physics::raycast(Ray{aim->position(), aim->forward()}, kShotRange, hit) && hit.bodyObject) {
            if (ShipTarget* ship = hit.bodyObject->getComponent<ShipTarget>()) {
                if (ObjectPooler* pools = pooler())
                    pools->SpawnFromPool(MuzzlePrefabTag, aim->position(), aim->rotation());
                ship->takeDamage(damage);
                const Transform& struck = hit.bodyObject->transform();
                if (ObjectPooler* pools = pooler())
                    pools->SpawnFromPool(HitPrefabTag, struck.position(), struck.rotation());
            }
        }
    }
    if (weapon) weapon->rotate(0, 0, weaponRotSpeed * Time::deltaTime());
}

void Enemy::onPhysicsStep() {
    if (inPause) return;
    TranslateTowardsPlayer();
}

void Enemy::TranslateTowardsPlayer() {
    if (!rb) return;
    const Vector3 p = transform().position();
    if (p.x > awakeAtDistanceInX) {
        if (speed < maxSpeed) speed += Time::deltaTime() * speedIncrease;
        rb->movePosition({p.x - speed * Time::deltaTime(), p.y, 0});
    }
    // Knocks from collisions die away.
    rb->setVelocity(rb->velocity() * kVelocityDamping);
}

void Enemy::UpdateHealthBarPosition() {
    if (!cam) cam = Camera::main();
    if (!healthBarSliderClone || !cam) return;
    Vector3 screen = cam->worldToScreenPoint(transform().position());
    screen.z = 0;
    healthBarSliderClone->transform().setPosition(screen + Vector3(0, kHealthBarRise, 0));
}

void Enemy::PauseEnemy(bool state) {
    inPause = state;
    if (healthBarSliderClone) healthBarSliderClone->setActive(!state);
}

bool Enemy::HasShield() const { return shield && shield->gameObject().activeSelf(); }

// --- kinds, damage and death ---------------------------------------------------------------

void Enemy::SetEnemyType(EnemyType _type) {
    type = _type;
    if (!shield) shield = gameObject().getComponentInChildren<EnemyShield>(true);
    if (!spawner) spawner = EnemySpawner::Instance;
    const float s = spawner ? spawner->scorePercent : 0;
    const float m = dificultyModifier;

    bool known = true;
    switch (type) {
    case EnemyType::teleporter:
        maxSpeed = 5 * std::pow(1.008f, s);
        break;
    case EnemyType::shielder:
        maxSpeed = 7 * std::pow(1.008f, s);
        break;
    case EnemyType::exploder:
        maxSpeed = 6 * std::pow(1.005f, s);
        break;
    case EnemyType::runner:
        maxSpeed = 15 * std::pow(1.005f, s) * m;
        weaponRotSpeed = weaponRotMaxSpeed;
        break;
    case EnemyType::generic:
        maxSpeed = 6 * std::pow(1.005f, s);
        break;
    default: known = false;
    }
    if (known && shield) {
        shield->SetType(shieldColor(type), s, m);
        shield->SetShape(static_cast<int>(type));
    }

    if (healthBarSlider) healthBarSlider->setValue(1);
    if (shieldSlider) shieldSlider->setValue(1);
    setShown(shieldSlider, true);
    damage = std::pow(1.001f, s);
    if (healthBarSliderClone) healthBarSliderClone->setActive(true);
    maxHealth = currentHealth = 30 * std::pow(1.001f, s) * m;
    alive = true;
    awake = false;
    if (shield) shield->gameObject().setActive(true);
    RandomStartRotation();
    SleepPosition();
}

void Enemy::takeDamage(float amount, int source) {
    switch (type) {
    case EnemyType::teleporter:
        BasicDamage(amount, source);
        TeleportPerk();
        break;
    case EnemyType::shielder: ShielderDamage(amount, source); break;
    case EnemyType::exploder:
        GenericDamage(amount, source);
        ExploderPerk();
        break;
    case EnemyType::runner:
        GenericDamage(amount, source);
        if (shield && shield->energy < 0 && HasShield()) DestroyShield();
        break;
    case EnemyType::generic:
        GenericDamage(amount, source);
        if (shield && shield->energy < 0 && HasShield()) {
            spawnEffect(poolTags::ShieldExplosion);
            DestroyShield();
        }
        break;
    default: Log::info("No Enemy Type");
    }
}

void Enemy::HealthDamage(float amount) {
    currentHealth -= amount;
    healthPercent = currentHealth / maxHealth;
    if (healthBarSlider) healthBarSlider->setValue(healthPercent);
    if (currentHealth <= 0 && alive) Die();
}

void Enemy::ShieldDamage(float amount) {
    shield->TakeDamage(amount);
    if (shieldSlider) shieldSlider->setValue(shield->energy / shield->maxEnergy);
}

void Enemy::GenericDamage(float amount, int) {
    if (HasShield())
        ShieldDamage(amount);
    else
        HealthDamage(amount);
}

void Enemy::BasicDamage(float amount, int source) {
    if (!HasShield()) {
        HealthDamage(amount);
    } else if (source == damageSource::gun) {
        ShowInmunity();
    } else {
        ShieldDamage(amount);
    }
}

void Enemy::ShielderDamage(float amount, int source) {
    if (HasShield() && source != damageSource::shockWave)
        ShowInmunity();
    else
        HealthDamage(amount);
}

void Enemy::TeleportPerk() {
    if (shield && shield->energy < 0 && HasShield()) DestroyShield();
    if (!HasShield()) return;
    const float r = Random::range(-5.f, 5.f);
    const Vector3 p = transform().position();
    float dy;
    if (p.y + kTeleportStepY < maxY)
        dy = kTeleportStepY;
    else if (p.y - kTeleportStepY > minY)
        dy = -kTeleportStepY;
    else
        return;
    spawnEffect(poolTags::EnemyTeleport);
    transform().setPosition({p.x + kTeleportReachX * r, p.y + dy, p.z});
}

void Enemy::ExploderPerk() {
    if (!(shield && shield->energy < 0 && HasShield())) return;
    spawnEffect(poolTags::ShieldExplosionDamage);
    DestroyShield();
}

void Enemy::DestroyShield() {
    setShown(shieldSlider, false);
    if (shield) shield->DisableShield();
    spawnEffect(poolTags::ShieldExplosion);
    awake = true;
    weaponRotSpeed = weaponRotMaxSpeed;
    AwakePosition();
}

void Enemy::ShowInmunity() {
    if (!cam) cam = Camera::main();
    ObjectPooler* pools = pooler();
    if (!pools || !cam) return;
    Vector3 screen = cam->worldToScreenPoint(transform().position());
    screen.z = 0;
    GameObject* label = pools->SpawnFromPool(poolTags::InmunityText, screen, math::identity());
    if (!label || !canvas) return;
    // Placed in screen pixels, then sized by the canvas like every other label, so it reads as
    // well on a phone's dense screen as in a desktop window.
    label->transform().setParent(canvas, true);
    label->transform().setLocalScale({1, 1, 1});
}

void Enemy::onCollisionBegin(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (ShipShield* shipShield = other->getComponent<ShipShield>()) {
        if (type == EnemyType::shielder) {
            shipShield->DisableShield();
        } else if (type == EnemyType::exploder) {
            ExploderPerk();
            Die();
        } else {
            Die();
        }
        return;
    }
    if (ShipTarget* ship = other->getComponent<ShipTarget>()) {
        const bool wasShielded = HasShield();
        ship->takeDamage(kRamDamage);
        if (wasShielded) {
            spawnEffect(poolTags::ShieldExplosion);
            setShown(shieldSlider, false);
            if (shield) shield->gameObject().setActive(false);
        } else {
            Die();
        }
    }
}

void Enemy::Die() {
    // A removed enemy is not killed again: a ram that costs the ship a life clears the sky
    // (DieNoReward) before the rammer's own death would count a kill below zero enemies.
    if (!alive || !gameObject().activeSelf()) return;
    speed = 4;
    if (spawner) spawner->EnemyKilled(&gameObject());
    spawnEffect(poolTags::Explosion);
    if (healthBarSliderClone) healthBarSliderClone->setActive(false);
    SpawnPowerUps();
    alive = false;
    weaponRotSpeed = 0;
    transform().setPosition(kGraveyard);
    UpdateHealthBarPosition();
    gameObject().setActive(false);
}

void Enemy::DieNoReward() {
    if (healthBarSliderClone) healthBarSliderClone->setActive(false);
    gameObject().setActive(false);
}

void Enemy::SpawnPowerUps() {
    if (!spawner) return;
    const float r = Random::value();
    const int a = spawner->currentActiveEnemies;
    const float s = spawner->scorePercent;
    const float x = transform().position().x;
    const ShipTarget* ship = playerController ? playerController : ShipTarget::Instance;

    if (x > 0 && a >= 5 && spawner->CanSpawnPowerUps()) {
        std::string_view powerUp;
        if (r > 0.5f && ship && ship->IsLowOnAmmo())
            powerUp = poolTags::AmmoPowerUp;
        else if (r > 0.6f && ship && ship->IsLowOnEnergy() && s > 5)
            powerUp = poolTags::EnerygPowerUp;
        else if (r > 0.9f && s > 30) {
            if (a >= 7) powerUp = poolTags::SlowMotionPowerUp;
        } else if (r > 0.6f && a >= 9 && s > 50)
            powerUp = poolTags::NuclearBomb;
        if (!powerUp.empty()) {
            spawnEffect(powerUp);
            spawner->SpawnedAPowerUp();
            return;
        }
    }
    if (r > 0.5f && s > 2 && x > 5) spawnEffect(poolTags::HazardBarrel);
}

float Enemy::getPercent() {
    healthPercent = currentHealth / maxHealth;
    return healthPercent;
}

// A fresh copy can be hit or spawned before its start hook has fetched the pooler.
ObjectPooler* Enemy::pooler() { return objectPooler ? objectPooler : ObjectPooler::Instance; }

void Enemy::spawnEffect(std::string_view tag) {
    if (ObjectPooler* pools = pooler()) pools->SpawnFromPool(tag, transform().position(), transform().rotation());
}

} // namespace ob::game

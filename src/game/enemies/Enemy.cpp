/*
 * Runs one pooled enemy through repeated lives. setEnemyType starts a life: it resets health,
 * shield, pose and top speed from the kind, the difficulty and the planet's progress. Physics
 * steps then fly the enemy towards negative x, while frames either wait for the wake line or aim
 * and fire. Hits enter through takeDamage, which picks a path by kind to the shield or to health,
 * and die or dieNoReward ends the life by deactivating the object. onCreate has to come first,
 * since it records the awake pose and draws the difficulty values that setEnemyType builds on.
 */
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
// Share of the remaining turn towards the ship made per second: at 60 frames a second each frame
// closes 5/60, about 8 %, so the turn eases out.
constexpr float kTurnFactor = 5;
constexpr float kShotRange = 500;
// Applied once per physics step, not per second: after 7 steps less than half of a knock is left
// (0.9^7 is about 0.48).
constexpr float kVelocityDamping = 0.9f;
constexpr float kHealthBarRise = 90;
constexpr float kRamDamage = 8;
constexpr float kTeleportStepY = 10;
constexpr float kTeleportReachX = 3;
constexpr float kTeleportDraw = 5; // the sideways jump: kTeleportReachX times a draw in -this..this
const Vector3 kGraveyard{-50, 0, 0};

// Colours of the shields by kind, on the 0..1 scale (the exploder's is far above it, as designed).
constexpr Color kTeleporterColor{0, 1, 1, 1};
constexpr Color kShielderColor{1, 0, 0, 1};
constexpr Color kExploderColor{75, 0, 130, 0};
constexpr Color kRunnerColor{1, 235.f / 255.f, 4.f / 255.f, 1};
constexpr Color kGenericColor{0, 1, 0, 1};

// What a difficulty makes of every copy: the modifier, and the ranges its fire rate (shots a
// second) and weapon spin-up (degrees a second gained each second) are drawn from.
struct LevelRule {
    float modifier;
    float fireRateLow, fireRateHigh;
    float spinUpLow, spinUpHigh;
};
// The weapon fires at 600 degrees a second, so Easy needs 600/150 = 4 to 600/100 = 6 seconds to
// spin up, and Legendary 600/250 = 2.4 to 600/200 = 3.
constexpr LevelRule kEasyRule{0.5f, 0.5f, 1.5f, 100.f, 150.f};
constexpr LevelRule kHardRule{0.8f, 1.5f, 2.f, 150.f, 200.f};
constexpr LevelRule kLegendaryRule{1.2f, 2.f, 3.f, 200.f, 250.f};

// A kind's top speed on a fresh planet, world units a second, and its growth factor for each
// percent of the planet restored. The runner's is scaled by the difficulty's modifier too.
struct KindSpeed {
    float base;
    float growth;
};
constexpr KindSpeed kTeleporterSpeed{5, 1.008f};
constexpr KindSpeed kShielderSpeed{7, 1.008f};
constexpr KindSpeed kExploderSpeed{6, 1.005f};
constexpr KindSpeed kRunnerSpeed{15, 1.005f};
constexpr KindSpeed kGenericSpeed{6, 1.005f};

// Growth compounds with each percent: a teleporter flies at 5 on a fresh planet, at 5 * 1.008^50,
// about 7.4, at 50 percent and at about 11.1 at 100.
float topSpeed(const KindSpeed& kind, float percent) {
    return kind.base * std::pow(kind.growth, percent);
}

// Health on a fresh planet (times the difficulty's modifier; a shot takes 1 there), and the growth
// factor health and a shot's damage take for each percent of the planet restored.
constexpr float kBaseHealth = 30;
constexpr float kStrengthGrowth = 1.001f;

// A kill drops at most one thing. A power-up only ahead of the lane's middle, with kDropCrowd
// enemies still out or more (the one killed no longer counts) and the spawner's gate open: each on
// a share of one draw (0..1), the planet's progress (percent restored) and the crowd.
constexpr int kDropCrowd = 5;
constexpr float kAmmoDraw = 0.5f; // with the ship low on bullets
constexpr float kEnergyDraw = 0.6f, kEnergyPast = 5; // with the laser low on energy
constexpr float kSlowMotionDraw = 0.9f, kSlowMotionPast = 30;
constexpr int kSlowMotionCrowd = 7;
constexpr float kBombDraw = 0.6f, kBombPast = 50;
constexpr int kBombCrowd = 9;
// Otherwise a barrel, well ahead of the middle once the planet is a little restored.
constexpr float kBarrelDraw = 0.5f, kBarrelPast = 2, kBarrelAheadX = 5;

void setShown(Slider* slider, bool shown) {
    if (slider) slider->gameObject().setActive(shown);
}
} // namespace

// --- creation and behaviour ----------------------------------------------------------------

void Enemy::onCreate() {
    rigidbody_ = gameObject().getComponent<Rigidbody>();
    camera_ = Camera::main();
    if (GameObject* canvasObject = scene().findWithTag("canvas")) canvas_ = &canvasObject->transform();
    if (wiring.healthBarTemplate && canvas_) {
        healthBarSliderClone_ = &scene().instantiate(*wiring.healthBarTemplate, canvas_);
        // First child of the canvas: the bars draw behind the rest of the interface.
        healthBarSliderClone_->transform().setAsFirstSibling();
        // The search also returns the slider on the bar's own root, so the first one that differs
        // from it is taken as the shield bar.
        std::vector<Slider*> sliders;
        healthBarSliderClone_->getComponentsInChildren<Slider>(sliders, true);
        healthBarSlider_ = healthBarSliderClone_->getComponent<Slider>();
        for (Slider* s : sliders)
            if (s != healthBarSlider_) {
                shieldSlider_ = s;
                break;
            }
    }
    // The awake pose has to be read before setEnemyType first calls sleepPosition, which moves
    // these same parts; read later, the sleeping pose would be taken for the awake one.
    if (wiring.propulsorLeft) propulsorLeftStart_ = wiring.propulsorLeft->localPosition();
    if (wiring.propulsorRight) propulsorRightStart_ = wiring.propulsorRight->localPosition();
    if (wiring.weapon) weaponStart_ = wiring.weapon->localPosition();
    shield_ = gameObject().getComponentInChildren<EnemyShield>(true);
    setDifficultyModifiers();
    updateHealthBarPosition();
}

// The shared objects are looked up here rather than in onCreate because they may register in their
// own create hooks, as EnemySpawner does. Code that can run earlier, such as setEnemyType and
// pooler, does its own lookup.
void Enemy::onStart() {
    objectPooler_ = ObjectPooler::Instance;
    spawner_ = EnemySpawner::Instance;
    playerController_ = ShipTarget::Instance;
    if (GameObject* ship = scene().findWithTag("Player")) player_ = &ship->transform();
}

// Called at creation, so a copy keeps its drawn fire rate and spin-up through all its lives from
// the pool, and two copies in one wave can differ.
void Enemy::setDifficultyModifiers() {
    const LevelRule* rule = nullptr;
    switch (load(keys::difficulty)) {
    case Difficulty::Easy:
        rule = &kEasyRule;
        break;
    case Difficulty::Hard:
        rule = &kHardRule;
        break;
    case Difficulty::Legendary:
        rule = &kLegendaryRule;
        break;
    }
    if (!rule) return; // an unknown level keeps the defaults
    tuning.difficultyModifier = rule->modifier;
    tuning.fireRate = Random::range(rule->fireRateLow, rule->fireRateHigh);
    tuning.weaponSpinAcceleration = Random::range(rule->spinUpLow, rule->spinUpHigh);
}

// A unit quaternion (4 * 0.25 = 1) with all parts equal: a turn of 120 degrees about the (1, 1, 1)
// diagonal, which swaps the axes round among themselves.
Quaternion Enemy::sleepingRotation() {
    return math::quaternion(0.5f, 0.5f, 0.5f, 0.5f);
}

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
    // Reached only by a value outside the enum, as each named kind returns above.
    return Color::white();
}

// Nothing is drawn at random: every copy gets the same turn, which replaces the rotation the pool
// gave it from the spawn point.
void Enemy::randomStartRotation() {
    transform().setRotation(sleepingRotation());
}

void Enemy::sleepPosition() {
    if (wiring.propulsorLeft && wiring.sleepLeft)
        wiring.propulsorLeft->setLocalPosition(wiring.sleepLeft->localPosition());
    if (wiring.propulsorRight && wiring.sleepRight)
        wiring.propulsorRight->setLocalPosition(wiring.sleepRight->localPosition());
    if (wiring.weapon && wiring.sleepWeapon)
        wiring.weapon->setLocalPosition(wiring.sleepWeapon->localPosition());
}

// Undoes sleepPosition and hides the shield bar. Both ways of waking, crossing the line and losing
// the shield to hits, end here.
void Enemy::awakePosition() {
    if (wiring.propulsorLeft) wiring.propulsorLeft->setLocalPosition(propulsorLeftStart_);
    if (wiring.propulsorRight) wiring.propulsorRight->setLocalPosition(propulsorRightStart_);
    if (wiring.weapon) wiring.weapon->setLocalPosition(weaponStart_);
    setShown(shieldSlider_, false);
}

// A paused enemy neither aims nor tests the wake line, and its bar is not moved. Movement is
// stopped separately in onPhysicsStep, so both hooks need the test.
void Enemy::onFrame() {
    if (inPause_) return;
    if (awake_) {
        lookToPlayer();
        rotateWeaponAndShoot();
    } else {
        awakeAtDistance();
    }
    updateHealthBarPosition();
}

// Wakes the enemy once it has flown past the line. The shield is dropped here without an
// explosion, so from then on hits go to health. An enemy already woken by destroyShield leaves at
// the first line and skips the save and the effect.
void Enemy::awakeAtDistance() {
    if (!(transform().position().x < awakeAtDistanceInX) || awake_) return;
    awake_ = true;
    save(keys::firstEnemyAwake, static_cast<int>(ShipTarget::WeaponUnlock::unlocked));
    if (ShipTarget::Instance) ShipTarget::Instance->updateWeaponShowStatus();
    spawnEffect(kAwakePoolTag);
    if (shield_) shield_->gameObject().setActive(false);
    awakePosition();
}

void Enemy::lookToPlayer() {
    if (!player_) return;
    const Vector3 direction = player_->position() - transform().position();
    // With the two at the same spot there is no direction to look along, so the turn is left as it
    // is. The limit is on the squared length, about 0.00001 world units.
    if (glm::dot(direction, direction) < 1e-10f) return;
    transform().setRotation(math::slerp(transform().rotation(), math::lookRotation(direction, math::kUp),
                                        kTurnFactor * Time::deltaTime()));
}

// Either spins up or tries to shoot in a frame, not both: firing begins once the spin has reached
// weaponMaxSpinSpeed. The damage lands at once through a ray cast; no projectile is spawned, only
// the muzzle and hit effects.
void Enemy::rotateWeaponAndShoot() {
    if (weaponSpinSpeed_ < weaponMaxSpinSpeed) {
        weaponSpinSpeed_ += tuning.weaponSpinAcceleration * Time::deltaTime();
    } else if (Time::time() > nextFire_) {
        // The wait restarts on every try, even when the ray misses the ship. At 2 shots a second
        // the next try comes 0.5 seconds later. Setting it only on a hit would cast a ray each
        // frame while the ship is out of line.
        nextFire_ = Time::time() + 1 / tuning.fireRate;
        RaycastHit hit;
        if (wiring.aim &&
            Physics::raycast(Ray{wiring.aim->position(), wiring.aim->forward()}, kShotRange, hit) &&
            hit.bodyObject) {
            // Anything other than the ship in the ray's hit holds the shot back, with no muzzle
            // effect either.
            if (ShipTarget* ship = hit.bodyObject->getComponent<ShipTarget>()) {
                if (ObjectPooler* pools = pooler())
                    pools->spawnFromPool(kMuzzlePoolTag, wiring.aim->position(), wiring.aim->rotation());
                ship->takeDamage(tuning.damage);
                const Transform& struck = hit.bodyObject->transform();
                if (ObjectPooler* pools = pooler())
                    pools->spawnFromPool(kHitPoolTag, struck.position(), struck.rotation());
            }
        }
    }
    if (wiring.weapon) wiring.weapon->rotate(0, 0, weaponSpinSpeed_ * Time::deltaTime());
}

void Enemy::onPhysicsStep() {
    if (inPause_) return;
    translateTowardsPlayer();
}

// Flies straight along negative x until the line; the ship's position plays no part. Being awake
// does not stop it, so an enemy that lost its shield early keeps flying while it aims and fires.
void Enemy::translateTowardsPlayer() {
    if (!rigidbody_) return;
    const Vector3 p = transform().position();
    if (p.x > awakeAtDistanceInX) {
        // The ramp adds 4 a second from a start of 4, so a generic enemy with a top speed of 6
        // gets there in half a second. The test comes before the step, so the speed can end
        // slightly above the top.
        if (speed_ < tuning.maxSpeed) speed_ += Time::deltaTime() * speedIncrease;
        // Depth is pinned to 0 on each step, which undoes any push out of the lane's plane, while
        // a change of height is kept.
        rigidbody_->movePosition({p.x - speed_ * Time::deltaTime(), p.y, 0});
    }
    // Knocks from collisions die away.
    rigidbody_->setVelocity(rigidbody_->velocity() * kVelocityDamping);
}

void Enemy::updateHealthBarPosition() {
    if (!camera_) camera_ = Camera::main();
    if (!healthBarSliderClone_ || !camera_) return;
    Vector3 screen = camera_->worldToScreenPoint(transform().position());
    // The projected point carries a depth in z, which has no place in a position on the canvas.
    screen.z = 0;
    healthBarSliderClone_->transform().setPosition(screen + Vector3(0, kHealthBarRise, 0));
}

void Enemy::pauseEnemy(bool state) {
    inPause_ = state;
    if (healthBarSliderClone_) healthBarSliderClone_->setActive(!state);
}

// Reads the shield object's own active flag, not its energy: a shield drained below zero still
// counts as up until destroyShield switches it off.
bool Enemy::hasShield() const {
    return shield_ && shield_->gameObject().activeSelf();
}

// --- kinds, damage and death ----------------------------------------------------------------------

void Enemy::setEnemyType(EnemyType kind) {
    type_ = kind;
    // A copy can be given its kind before onStart has run, so what is needed here is fetched on
    // demand. Without a spawner the progress counts as 0.
    if (!shield_) shield_ = gameObject().getComponentInChildren<EnemyShield>(true);
    if (!spawner_) spawner_ = EnemySpawner::Instance;
    const float s = spawner_ ? spawner_->scorePercent() : 0;
    const float m = tuning.difficultyModifier;

    bool known = true;
    switch (type_) {
    case EnemyType::teleporter:
        tuning.maxSpeed = topSpeed(kTeleporterSpeed, s);
        break;
    case EnemyType::shielder:
        tuning.maxSpeed = topSpeed(kShielderSpeed, s);
        break;
    case EnemyType::exploder:
        tuning.maxSpeed = topSpeed(kExploderSpeed, s);
        break;
    case EnemyType::runner:
        tuning.maxSpeed = topSpeed(kRunnerSpeed, s) * m;
        // A runner starts with its weapon at full spin, so it can fire as soon as it wakes.
        weaponSpinSpeed_ = weaponMaxSpinSpeed;
        break;
    case EnemyType::generic:
        tuning.maxSpeed = topSpeed(kGenericSpeed, s);
        break;
    default:
        // An unknown kind keeps the former top speed and the shield's former colour, energy and
        // mesh; the rest of the reset still runs.
        known = false;
    }
    if (known && shield_) {
        shield_->setType(shieldColor(type_), s, m);
        shield_->setShape(type_);
    }

    if (healthBarSlider_) healthBarSlider_->setValue(1);
    if (shieldSlider_) shieldSlider_->setValue(1);
    setShown(shieldSlider_, true);
    tuning.damage = std::pow(kStrengthGrowth, s);
    if (healthBarSliderClone_) healthBarSliderClone_->setActive(true);
    // At 50 percent restored this gives 30 * 1.001^50 * 0.5, about 15.8, on Easy and about 37.8 on
    // Legendary.
    tuning.maxHealth = currentHealth_ = kBaseHealth * std::pow(kStrengthGrowth, s) * m;
    alive_ = true;
    awake_ = false;
    // The last life may have ended with the shield object switched off, so it is raised again,
    // along with its bar above.
    if (shield_) shield_->gameObject().setActive(true);
    randomStartRotation();
    sleepPosition();
}

// Applies the hit first and the kind's reaction after it, because the reactions look at the shield
// energy left by the hit. A shield breaks below zero, so one drained to exactly 0 holds until the
// next hit.
void Enemy::takeDamage(float amount, DamageSource source) {
    switch (type_) {
    case EnemyType::teleporter:
        basicDamage(amount, source);
        teleportPerk();
        break;
    case EnemyType::shielder:
        shielderDamage(amount, source);
        break;
    case EnemyType::exploder:
        genericDamage(amount, source);
        exploderPerk();
        break;
    case EnemyType::runner:
        genericDamage(amount, source);
        if (shield_ && shield_->energy() < 0 && hasShield()) destroyShield();
        break;
    case EnemyType::generic:
        genericDamage(amount, source);
        if (shield_ && shield_->energy() < 0 && hasShield()) {
            spawnEffect(poolTags::ShieldExplosion);
            destroyShield();
        }
        break;
    default:
        Log::info("No Enemy Type");
    }
}

// alive_ keeps further hits on a dead enemy from starting another death; the bar is updated first,
// so it shows the final hit.
void Enemy::healthDamage(float amount) {
    currentHealth_ -= amount;
    if (healthBarSlider_) healthBarSlider_->setValue(currentHealth_ / tuning.maxHealth);
    if (currentHealth_ <= 0 && alive_) die();
}

// Takes shield_ as present: callers must have seen hasShield() return true.
void Enemy::shieldDamage(float amount) {
    shield_->takeDamage(amount);
    if (shieldSlider_) shieldSlider_->setValue(shield_->energy() / shield_->maxEnergy());
}

// A hit goes wholly to the shield or wholly to health. With 2 energy left a hit of 5 takes the
// shield to -3, and the 3 beyond it are not passed on to health.
void Enemy::genericDamage(float amount, DamageSource) {
    if (hasShield())
        shieldDamage(amount);
    else
        healthDamage(amount);
}

// While the shield is up, gun hits leave it untouched and only show the label; laser and shock
// wave drain it.
void Enemy::basicDamage(float amount, DamageSource source) {
    if (!hasShield()) {
        healthDamage(amount);
    } else if (source == DamageSource::Gun) {
        showImmunity();
    } else {
        shieldDamage(amount);
    }
}

// Hits never drain this shield. A shock wave passes through it straight to health, and other
// sources do nothing until the shield is gone.
void Enemy::shielderDamage(float amount, DamageSource source) {
    if (hasShield() && source != DamageSource::ShockWave)
        showImmunity();
    else
        healthDamage(amount);
}

// Runs after every hit on a teleporter, even a gun hit its shield ignored. One without a shield
// stays put, which also covers one that the hit has just killed.
void Enemy::teleportPerk() {
    if (shield_ && shield_->energy() < 0 && hasShield()) destroyShield();
    if (!hasShield()) return;
    const float r = Random::range(-kTeleportDraw, kTeleportDraw);
    const Vector3 p = transform().position();
    float dy;
    // Up is tried first, then down. With the lane at 104 to 120, a height of 108 jumps to 118 and
    // 116 drops to 106, while from 110 to 114 neither fits and the enemy stays.
    if (p.y + kTeleportStepY < maxY)
        dy = kTeleportStepY;
    else if (p.y - kTeleportStepY > minY)
        dy = -kTeleportStepY;
    else
        return;
    // The effect has to be spawned before the move, as it appears at the enemy's current position.
    spawnEffect(poolTags::EnemyTeleport);
    transform().setPosition({p.x + kTeleportReachX * r, p.y + dy, p.z});
}

void Enemy::exploderPerk() {
    if (!(shield_ && shield_->energy() < 0 && hasShield())) return;
    spawnEffect(poolTags::ShieldExplosionDamage);
    destroyShield();
}

// Breaking the shield also wakes the enemy wherever it is, with its weapon at full spin, so it can
// fire without a spin-up. With the shield object off, hasShield turns false and the callers' tests
// do not pass again in this life.
void Enemy::destroyShield() {
    setShown(shieldSlider_, false);
    if (shield_) shield_->disableShield();
    spawnEffect(poolTags::ShieldExplosion);
    awake_ = true;
    weaponSpinSpeed_ = weaponMaxSpinSpeed;
    awakePosition();
}

void Enemy::showImmunity() {
    if (!camera_) camera_ = Camera::main();
    ObjectPooler* pools = pooler();
    if (!pools || !camera_) return;
    Vector3 screen = camera_->worldToScreenPoint(transform().position());
    screen.z = 0;
    GameObject* label = pools->spawnFromPool(poolTags::ImmunityText, screen, math::identity());
    if (!label || !canvas_) return;
    // Placed in screen pixels, then sized by the canvas like every other label, so it reads as
    // well on a phone's dense screen as in a desktop window.
    label->transform().setParent(canvas_, true);
    label->transform().setLocalScale({1, 1, 1});
}

void Enemy::onCollisionBegin(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    // The ship's shield is tested first and ends the method, so a ram against it costs the ship no
    // health. A shielder switches that shield off and survives; the other kinds die.
    if (ShipShield* shipShield = other->getComponent<ShipShield>()) {
        if (type_ == EnemyType::shielder) {
            shipShield->disableShield();
        } else if (type_ == EnemyType::exploder) {
            exploderPerk();
            die();
        } else {
            die();
        }
        return;
    }
    if (ShipTarget* ship = other->getComponent<ShipTarget>()) {
        // Read before the ship takes its damage, so the outcome rests on the shield as it was at
        // impact. A shielded rammer loses its shield and lives on; a bare one dies.
        const bool wasShielded = hasShield();
        ship->takeDamage(kRamDamage);
        if (wasShielded) {
            spawnEffect(poolTags::ShieldExplosion);
            setShown(shieldSlider_, false);
            if (shield_) shield_->gameObject().setActive(false);
        } else {
            die();
        }
    }
}

void Enemy::die() {
    // A removed enemy is not killed again: a ram that costs the ship a life clears the sky
    // (dieNoReward) before the rammer's own death would count a kill below zero enemies.
    if (!alive_ || !gameObject().activeSelf()) return;
    speed_ = kStartSpeed;
    // Comes before spawnPowerUps, which reads the enemy count and the progress: both already
    // include this kill.
    if (spawner_) spawner_->onEnemyKilled(&gameObject());
    spawnEffect(poolTags::Explosion);
    if (healthBarSliderClone_) healthBarSliderClone_->setActive(false);
    // The explosion and any drop are placed at the enemy's position, so both must be spawned
    // before the move to kGraveyard.
    spawnPowerUps();
    alive_ = false;
    weaponSpinSpeed_ = 0;
    transform().setPosition(kGraveyard);
    updateHealthBarPosition();
    gameObject().setActive(false);
}

// Ends a life without telling the spawner: no progress, no drop, no explosion. The caller keeps
// the enemy list and count right, as cleanSceneEnemies does.
void Enemy::dieNoReward() {
    if (healthBarSliderClone_) healthBarSliderClone_->setActive(false);
    gameObject().setActive(false);
}

// One draw decides everything, and the first power-up that matches wins. It relies on die not yet
// having moved the enemy, since the drop depends on x.
void Enemy::spawnPowerUps() {
    if (!spawner_) return;
    const float r = Random::value();
    const int a = spawner_->currentActiveEnemies();
    const float s = spawner_->scorePercent();
    const float x = transform().position().x;
    const ShipTarget* ship = playerController_ ? playerController_ : ShipTarget::Instance;

    if (x > 0 && a >= kDropCrowd && spawner_->canSpawnPowerUps()) {
        std::string_view powerUp;
        if (r > kAmmoDraw && ship && ship->isLowOnAmmo())
            powerUp = poolTags::AmmoPowerUp;
        else if (r > kEnergyDraw && ship && ship->isLowOnEnergy() && s > kEnergyPast)
            powerUp = poolTags::EnergyPowerUp;
        else if (r > kSlowMotionDraw && s > kSlowMotionPast) {
            // A draw above 0.9 past 30 percent ends the chain here even with too small a crowd.
            // With a draw of 0.95, 60 percent and 6 enemies out, no bomb is considered and the
            // barrel test below decides.
            if (a >= kSlowMotionCrowd) powerUp = poolTags::SlowMotionPowerUp;
        } else if (r > kBombDraw && a >= kBombCrowd && s > kBombPast)
            powerUp = poolTags::NuclearBomb;
        if (!powerUp.empty()) {
            spawnEffect(powerUp);
            spawner_->spawnedAPowerUp();
            return;
        }
    }
    if (r > kBarrelDraw && s > kBarrelPast && x > kBarrelAheadX) spawnEffect(poolTags::HazardBarrel);
}

// A fresh copy can be hit or spawned before its start hook has fetched the pooler.
ObjectPooler* Enemy::pooler() {
    return objectPooler_ ? objectPooler_ : ObjectPooler::Instance;
}

void Enemy::spawnEffect(std::string_view tag) {
    if (ObjectPooler* pools = pooler())
        pools->spawnFromPool(tag, transform().position(), transform().rotation());
}

} // namespace ob::game

#include "game/player/PlayerController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/BulletShoot.h"
#include "game/player/PlayerHearths.h"
#include "game/player/RingController.h"
#include "game/player/Shield.h"
#include "game/player/ShootLaser.h"
#include "game/player/StartButton.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "game/services/AdManager.h"
#include "platform/controls/CameraShaker.h"
#include "platform/controls/FixedJoystick.h"

namespace ob::game {

namespace {
constexpr float kRegenerationPerSecond = 0.3f;
constexpr float kClimbStep = 3;
constexpr float kClimbFactor = 5;
constexpr float kTurnFactor = 8;
constexpr float kShotRange = 35;
constexpr float kReloadSeconds = 2;
constexpr float kUnlockSlowMotion = 0.4f;
constexpr float kUnlockSlowMotionRealSeconds = 8;
constexpr float kRespawnSeconds = 1;

// The camera's jolt at each hit: magnitude and roughness of the shake, seconds fading in and out.
struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
};
constexpr Shake kHitShake{1, 2, 0.1f, 0.3f};

// The overlay over the screen as health drops: saturated red (as on screen), from clear at full
// health to kHurtTintMax opaque at none.
constexpr Color kHurtRed{1, 0, 0, 1};
constexpr float kHurtTintMax = 0.3f;

// A saved unlock flag, typed; any int is kept as it was stored.
PlayerController::WeaponUnlock savedUnlock(const IntKey& key) {
    return static_cast<PlayerController::WeaponUnlock>(load(key));
}

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}
} // namespace

// --- wiring, flight ------------------------------------------------------------------------

void PlayerController::onCreate() {
    SingleInstance<PlayerController>::registerInstance(this);
    ShipTarget::registerInstance(this);
    PlaySession::registerInstance(this);
}

void PlayerController::onStart() {
    cameraShake_ = CameraShaker::Instance;
    enemySpawner_ = EnemySpawner::Instance;
    adManager_ = AdManager::Instance;
    objectPooler_ = ObjectPooler::Instance;
    ringController_ = RingController::Instance;
    if (ringController_) ringController_->setEnabled(true);
    canEnableWeapon_ = savedUnlock(keys::firstEnemyAwake);
    canEnableLaser_ = savedUnlock(keys::unlockLaser);
    playerHearths_ = PlayerHearths::Instance;
    playButton_ = StartButton::Instance;
    bulletShoot_ = BulletShoot::Instance;
    shootLaser_ = ShootLaser::Instance;
    joystick_ = FixedJoystick::Instance;
    HideInputButtons();
    currentHealth_ = maxHealth;
}

void PlayerController::StartGame() {
    // A game that ended with every life lost gives way to a new one with a full count.
    if (playerHearths_ && playerHearths_->lifes() <= 0) playerHearths_->RestoreLives();
    alive_ = true;
    inGame_ = true;
    ShowInputButtons();
    if (playButton_) playButton_->setShown(false);
    setActive(wiring.afterBurner, true);
    if (wiring.shieldScript) wiring.shieldScript->StartRotating();
    gameObject().setActive(true);
}

void PlayerController::onFrame() {
    if (inPause_ || !inGame_ || !alive_) return;
    if (wiring.aud) wiring.aud->pitch = Time::timeScale();
    UpdateMovement();
    RegenerateHealth();
    UpdateWeapon();
    CalculatePosionDamage();
}

void PlayerController::UpdateMovement() {
    if (!joystick_) return;
    // Climbing stops at maxY and sinking at minY, judged on the height before this frame's move.
    const float d = joystick_->direction().y;
    const Vector3 p = transform().localPosition();
    if ((d > 0 && p.y < maxY) || (d < 0 && p.y > minY))
        transform().setLocalPosition(
            math::lerp(p, p + Vector3(0, kClimbStep * d, 0), kClimbFactor * Time::deltaTime()));
}

void PlayerController::RegenerateHealth() {
    if (currentHealth_ > maxHealth) return;
    currentHealth_ += kRegenerationPerSecond * Time::deltaTime();
    UpdateLifeBarPulseAndOverlay();
}

void PlayerController::setButtonShown(Component* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

void PlayerController::ShowInputButtons() {
    if (canEnableLaser_ == WeaponUnlock::Unlocked) setButtonShown(shootLaser_, true);
    if (canEnableWeapon_ == WeaponUnlock::Unlocked) setButtonShown(bulletShoot_, true);
    setButtonShown(joystick_, true);
}

void PlayerController::HideInputButtons() {
    setButtonShown(shootLaser_, false);
    setButtonShown(bulletShoot_, false);
    setButtonShown(joystick_, false);
}

// --- weapons and targeting -----------------------------------------------------------------

void PlayerController::UpdateWeapon() {
    if (bulletShoot_ && bulletShoot_->isPressed()) {
        setActive(wiring.ShieldGO, false);
        SearchAndEngage();
        if (lockedOnEnemy_) {
            RotateToTarget();
            ShootToEnemy();
        }
    } else {
        setActive(wiring.ShieldGO, true);
        RotateForwards();
        Disengage();
    }
    UpdateLaser();
}

void PlayerController::SearchAndEngage() {
    setActive(wiring.ShieldGO, false);
    if (!enemySpawner_) return;
    // List order decides, and an awake enemy always wins over a sleeping one.
    for (GameObject* object : enemySpawner_->enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->IsAwake()) {
            lockedOnEnemy_ = true;
            lockedEnemy_ = &object->transform();
            return;
        }
    for (GameObject* object : enemySpawner_->enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->IsAlive()) {
            lockedOnEnemy_ = true;
            lockedEnemy_ = &object->transform();
            return;
        }
}

void PlayerController::rotateTowards(const Quaternion& target) {
    transform().setRotation(math::slerp(transform().rotation(), target, kTurnFactor * Time::deltaTime()));
}

void PlayerController::RotateToTarget() {
    if (!lockedEnemy_) return;
    const Vector3 direction = lockedEnemy_->position() - transform().position();
    if (glm::dot(direction, direction) < 1e-10f) return;
    rotateTowards(math::lookRotation(direction, math::kUp));
}

void PlayerController::RotateForwards() {
    rotateTowards(math::euler(0, 90, 0));
}

void PlayerController::Disengage() {
    if (wiring.shieldScript) wiring.shieldScript->gameObject().setActive(true);
    lockedOnEnemy_ = false;
}

void PlayerController::ShootToEnemy() {
    if (!(Time::time() > nextFire_)) return;
    nextFire_ = Time::time() + 1 / fireRate();
    if (!wiring.aim) return;

    RaycastHit hit;
    if (!Physics::raycast(Ray{wiring.aim->position(), wiring.aim->forward()}, kShotRange, hit)) return;
    Enemy* enemy = hit.bodyObject ? hit.bodyObject->getComponent<Enemy>() : nullptr;
    if (!enemy || remainingBullets_ == 0) return;

    if (objectPooler_)
        objectPooler_->SpawnFromPool(poolTags::PlayerMuzzle, wiring.aim->position(), wiring.aim->rotation());
    if (!unlimitedAmmo_) remainingBullets_ -= 1;
    enemy->takeDamage(damage, DamageSource::Gun);
    if (bulletShoot_) bulletShoot_->UpdateBulletArray(remainingBullets_);
    if (remainingBullets_ == 0) startRoutine("ReloadMagazine", ReloadMagazine());
    if (!enemy->IsAlive()) SearchAndEngage();
    // Read now: a killing shot has already moved the dying enemy away.
    const Transform& struck = hit.bodyObject->transform();
    if (objectPooler_)
        objectPooler_->SpawnFromPool(poolTags::PlayerHit, struck.position(), struck.rotation());
}

Routine PlayerController::ReloadMagazine() {
    if (bulletShoot_) {
        bulletShoot_->StartReloadingAnimation();
        bulletShoot_->PlayReloadMagazineSound();
    }
    co_await WaitSeconds{kReloadSeconds};
    remainingBullets_ = totalBullets;
    if (bulletShoot_) bulletShoot_->UpdateBulletArray(totalBullets);
    stopRoutines("ReloadMagazine");
}

void PlayerController::UpdateLaser() {
    auto showGauge = [this] {
        if (shootLaser_) shootLaser_->UpdateLaserArray(remainingLaserEnergy_ / totalLaserEnergy);
    };
    if (bulletShoot_ && bulletShoot_->isPressed()) {
        // The gun has the ship: the laser is frozen in whatever state it had.
        showGauge();
        return;
    }
    if (shootLaser_ && shootLaser_->isPressed() && remainingLaserEnergy_ > 0) {
        if (!unlimitedEnergy_) remainingLaserEnergy_ -= laserDischargeSpeed * Time::deltaTime();
        setActive(wiring.ShieldGO, false);
        setActive(wiring.laser, true);
        showGauge();
        return;
    }
    setActive(wiring.laser, false);
    if (remainingLaserEnergy_ < totalLaserEnergy)
        remainingLaserEnergy_ += laserChargeSpeed * Time::deltaTime();
    showGauge();
}

void PlayerController::UnlimitedAmmo(bool state) {
    // The gun fires at the unlimited rate while this lasts (see fireRate()).
    unlimitedAmmo_ = state;
    if (state) {
        remainingBullets_ = totalBullets;
        if (bulletShoot_) bulletShoot_->UpdateBulletArray(totalBullets);
    }
}

void PlayerController::UnlimitedEnergy(bool state) {
    unlimitedEnergy_ = state;
    remainingLaserEnergy_ = totalLaserEnergy;
}

void PlayerController::UpdateWeaponShowStatus() {
    if (canEnableWeapon_ == WeaponUnlock::Locked)
        startRoutine("SlowMotionForSeconds", SlowMotionForSeconds());
    canEnableWeapon_ = WeaponUnlock::Unlocked;
    setButtonShown(bulletShoot_, true);
}

void PlayerController::UpdateLaserShowStatus() {
    if (canEnableLaser_ == WeaponUnlock::Locked) startRoutine("SlowMotionForSeconds", SlowMotionForSeconds());
    canEnableLaser_ = WeaponUnlock::Unlocked;
    setButtonShown(shootLaser_, true);
}

Routine PlayerController::SlowMotionForSeconds() {
    Time::setTimeScale(kUnlockSlowMotion);
    co_await WaitRealSeconds{kUnlockSlowMotionRealSeconds};
    Time::setTimeScale(1);
}

// --- damage, lives and continue ------------------------------------------------------------

void PlayerController::takeDamage(float amount) {
    if (wiring.aud && !wiring.aud->isPlaying()) wiring.aud->play();
    currentHealth_ -= amount;
    healthPercent_ = currentHealth_ / maxHealth;
    if (cameraShake_)
        cameraShake_->shakeOnce(kHitShake.magnitude, kHitShake.roughness, kHitShake.fadeIn,
                                kHitShake.fadeOut);
    if (ringController_) ringController_->Distort();
    if (currentHealth_ > 0) return;
    alive_ = false;
    if (!playerHearths_ || playerHearths_->SubtractOneLife())
        Die();
    else
        DieOneLife();
}

void PlayerController::DieOneLife() {
    if (wiring.rend) wiring.rend->setEnabled(false);
    if (shootLaser_) shootLaser_->release();
    setActive(wiring.laser, false);
    if (bulletShoot_) bulletShoot_->release();
    setActive(wiring.afterBurner, false);
    setActive(wiring.ShieldGO, false);
    if (objectPooler_)
        objectPooler_->SpawnFromPool(poolTags::Explosion, transform().position(), transform().rotation());
    if (enemySpawner_) enemySpawner_->CleanSceneEnemies();
    currentHealth_ = maxHealth;
    UpdateLifeBarPulseAndOverlay();
}

void PlayerController::ContinueGame() {
    setActive(wiring.ShieldGO, true);
    if (wiring.shieldScript) {
        if (wiring.shieldScript->wiring.col) wiring.shieldScript->wiring.col->setEnabled(true);
        if (wiring.shieldScript->wiring.rend) wiring.shieldScript->wiring.rend->setEnabled(true);
    }
    setActive(wiring.afterBurner, true);
    alive_ = true;
    if (wiring.rend) wiring.rend->setEnabled(true);
}

void PlayerController::Die() {
    if (adManager_) adManager_->InstantiateAd();
    if (shootLaser_) shootLaser_->release();
    if (bulletShoot_) bulletShoot_->release();
    // The next game's first laser frame would be the first to turn a beam left on here off.
    setActive(wiring.laser, false);
    setActive(wiring.GameOverGO, true);
    if (objectPooler_)
        objectPooler_->SpawnFromPool(poolTags::Explosion, transform().position(), transform().rotation());
    inGame_ = false;
    if (enemySpawner_) enemySpawner_->EndGame();
    currentHealth_ = maxHealth;
    if (playButton_) playButton_->setShown(true);
    HideInputButtons();
    healthPercent_ = getPercent();
    Disengage();
    ResetLife();
    UpdateLifeBarPulseAndOverlay();
    if (wiring.rend) wiring.rend->setEnabled(false);
    startRoutine("EnableRenderer", EnableRenderer());
}

void PlayerController::ResetLife() {
    currentHealth_ = maxHealth;
    healthPercent_ = 1;
    ShowInputButtons();
    alive_ = true;
}

Routine PlayerController::EnableRenderer() {
    co_await WaitSeconds{kRespawnSeconds};
    if (wiring.rend) wiring.rend->setEnabled(true);
    stopRoutines("EnableRenderer");
}

void PlayerController::PosionDamage(float _duration, float _damageOverTime) {
    poisoned_ = true;
    setActive(wiring.posionEffect, true);
    damageOverTime_ = _damageOverTime;
    startRoutine(DisablePosionDamage(_duration));
}

Routine PlayerController::DisablePosionDamage(float _duration) {
    co_await WaitSeconds{_duration};
    poisoned_ = false;
    setActive(wiring.posionEffect, false);
}

void PlayerController::CalculatePosionDamage() {
    if (!poisoned_) return;
    takeDamage(damageOverTime_);
    if (wiring.posionEffect) wiring.posionEffect->transform().setPosition(transform().position());
}

// --- screen feedback -----------------------------------------------------------------------

void PlayerController::UpdateLifeBarPulseAndOverlay() {
    healthPercent_ = currentHealth_ / maxHealth;
    if (wiring.lifeOverlay)
        wiring.lifeOverlay->color =
            Color(kHurtRed.r, kHurtRed.g, kHurtRed.b, (1 - healthPercent_) * kHurtTintMax);
    if (wiring.lifeBarPulse) wiring.lifeBarPulse->fillAmount = healthPercent_;
}

} // namespace ob::game

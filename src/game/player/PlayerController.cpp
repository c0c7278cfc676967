/*
 * Runs the ship through a game: flight, weapons, damage, death and the health display. startGame
 * opens play, and each frame then moves the ship, regenerates health, works the weapons and
 * applies poison, in that order, while the ship is alive and the game neither over nor paused. The
 * gun outranks the laser, and the shield object goes down while either fires. A hit that empties
 * the health leads to dieOneLife, where the ship waits for continueGame, or to die, which closes
 * the game.
 */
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
#include "game/player/PlayerHearts.h"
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
// Each frame aims kClimbStep away and covers kClimbFactor times the frame time of that: at full
// stick 3 * 5 = 15 units a second.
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

// The instances are looked up here because components such as BulletShoot register theirs in
// onCreate. Each pointer may stay null, so its uses check it first.
void PlayerController::onStart() {
    cameraShake_ = CameraShaker::Instance;
    enemySpawner_ = EnemySpawner::Instance;
    adManager_ = AdManager::Instance;
    objectPooler_ = ObjectPooler::Instance;
    ringController_ = RingController::Instance;
    if (ringController_) ringController_->setEnabled(true);
    canEnableWeapon_ = savedUnlock(keys::firstEnemyAwake);
    canEnableLaser_ = savedUnlock(keys::unlockLaser);
    playerHearts_ = PlayerHearts::Instance;
    playButton_ = StartButton::Instance;
    bulletShoot_ = BulletShoot::Instance;
    shootLaser_ = ShootLaser::Instance;
    joystick_ = FixedJoystick::Instance;
    hideInputButtons();
    currentHealth_ = maxHealth;
}

void PlayerController::startGame() {
    // A game that ended with every life lost gives way to a new one with a full count.
    if (playerHearts_ && playerHearts_->lives() <= 0) playerHearts_->restoreLives();
    alive_ = true;
    inGame_ = true;
    showInputButtons();
    if (playButton_) playButton_->setShown(false);
    setActive(wiring.afterBurner, true);
    if (wiring.shield) wiring.shield->startRotating();
    gameObject().setActive(true);
}

void PlayerController::onFrame() {
    // After a lost life inGame_ is still true and just alive_ is false, so continueGame can resume
    // the same game by setting it.
    if (inPause_ || !inGame_ || !alive_) return;
    if (wiring.audioSource) wiring.audioSource->pitch = Time::timeScale();
    updateMovement();
    regenerateHealth();
    updateWeapon();
    calculatePoisonDamage();
}

void PlayerController::updateMovement() {
    if (!joystick_) return;
    // Climbing stops at maxY and sinking at minY, judged on the height before this frame's move.
    const float d = joystick_->direction().y;
    const Vector3 p = transform().localPosition();
    if ((d > 0 && p.y < maxY) || (d < 0 && p.y > minY))
        transform().setLocalPosition(
            math::lerp(p, p + Vector3(0, kClimbStep * d, 0), kClimbFactor * Time::deltaTime()));
}

// Adds 0.3 health a second, so 3 lost points take 10 s. The call at the end also brings recent
// hits to the bar and overlay, since takeDamage does not redraw them itself.
void PlayerController::regenerateHealth() {
    if (currentHealth_ > maxHealth) return;
    currentHealth_ += kRegenerationPerSecond * Time::deltaTime();
    updateLifeBarPulseAndOverlay();
}

void PlayerController::setButtonShown(Component* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

void PlayerController::showInputButtons() {
    if (canEnableLaser_ == WeaponUnlock::unlocked) setButtonShown(shootLaser_, true);
    if (canEnableWeapon_ == WeaponUnlock::unlocked) setButtonShown(bulletShoot_, true);
    setButtonShown(joystick_, true);
}

void PlayerController::hideInputButtons() {
    setButtonShown(shootLaser_, false);
    setButtonShown(bulletShoot_, false);
    setButtonShown(joystick_, false);
}

// --- weapons and targeting -----------------------------------------------------------------

void PlayerController::updateWeapon() {
    // Holding the gun searches for a target afresh every frame, so the lock can pass to an enemy
    // that has just woken; letting go drops the lock and turns the ship forward.
    if (bulletShoot_ && bulletShoot_->isPressed()) {
        setActive(wiring.shieldObject, false);
        searchAndEngage();
        if (lockedOnEnemy_) {
            rotateToTarget();
            shootToEnemy();
        }
    } else {
        setActive(wiring.shieldObject, true);
        rotateForwards();
        disengage();
    }
    // Comes last, because it lowers the shield again for a burning laser after the branch above
    // has raised it.
    updateLaser();
}

// Scans the list twice, first for an awake enemy, then for one merely alive: with a sleeper first
// and an awake enemy third, the third is locked.
void PlayerController::searchAndEngage() {
    setActive(wiring.shieldObject, false);
    if (!enemySpawner_) return;
    // List order decides, and an awake enemy always wins over a sleeping one.
    for (GameObject* object : enemySpawner_->enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->isAwake()) {
            lockedOnEnemy_ = true;
            lockedEnemy_ = &object->transform();
            return;
        }
    for (GameObject* object : enemySpawner_->enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->isAlive()) {
            lockedOnEnemy_ = true;
            lockedEnemy_ = &object->transform();
            return;
        }
}

// The share turned is 8 times the frame time, so at 0.02 s a frame closes 16% of the angle left:
// quick at first, then settling.
void PlayerController::rotateTowards(const Quaternion& target) {
    transform().setRotation(math::slerp(transform().rotation(), target, kTurnFactor * Time::deltaTime()));
}

void PlayerController::rotateToTarget() {
    if (!lockedEnemy_) return;
    const Vector3 direction = lockedEnemy_->position() - transform().position();
    if (glm::dot(direction, direction) < 1e-10f) return;
    rotateTowards(math::lookRotation(direction, math::kUp));
}

void PlayerController::rotateForwards() {
    rotateTowards(math::euler(0, 90, 0));
}

void PlayerController::disengage() {
    if (wiring.shield) wiring.shield->gameObject().setActive(true);
    lockedOnEnemy_ = false;
}

// Casts an instant ray along the ship's aim, not at the locked enemy, so whatever body it meets
// counts. A bullet is spent and effects appear just when that body is an Enemy.
void PlayerController::shootToEnemy() {
    if (!(Time::time() > nextFire_)) return;
    // Set before the ray is cast, so a miss also uses up the interval: at 5 shots a second the
    // next try comes 0.2 s later.
    nextFire_ = Time::time() + 1 / fireRate();
    if (!wiring.aim) return;

    RaycastHit hit;
    if (!Physics::raycast(Ray{wiring.aim->position(), wiring.aim->forward()}, kShotRange, hit)) return;
    Enemy* enemy = hit.bodyObject ? hit.bodyObject->getComponent<Enemy>() : nullptr;
    // A magazine at 0 is being reloaded, and the gun stays silent until it is filled.
    if (!enemy || remainingBullets_ == 0) return;

    if (objectPooler_)
        objectPooler_->spawnFromPool(poolTags::PlayerMuzzle, wiring.aim->position(), wiring.aim->rotation());
    if (!unlimitedAmmo_) remainingBullets_ -= 1;
    enemy->takeDamage(damage, DamageSource::Gun);
    if (bulletShoot_) bulletShoot_->updateBulletArray(remainingBullets_);
    if (remainingBullets_ == 0) startRoutine("ReloadMagazine", reloadMagazine());
    if (!enemy->isAlive()) searchAndEngage();
    // Read now: a killing shot has already moved the dying enemy away.
    const Transform& struck = hit.bodyObject->transform();
    if (objectPooler_)
        objectPooler_->spawnFromPool(poolTags::PlayerHit, struck.position(), struck.rotation());
}

// Starts the gauge's refill and the sound, then waits; the real count stays 0 for those 2 seconds,
// unless setUnlimitedAmmo fills it sooner.
Routine PlayerController::reloadMagazine() {
    if (bulletShoot_) {
        bulletShoot_->startReloadingAnimation();
        bulletShoot_->playReloadMagazineSound();
    }
    co_await WaitSeconds{kReloadSeconds};
    remainingBullets_ = totalBullets;
    if (bulletShoot_) bulletShoot_->updateBulletArray(totalBullets);
    stopRoutines("ReloadMagazine");
}

// Picks one of three cases a frame: with the gun held the energy stands still, with the laser held
// and energy left it drains and burns, and otherwise the beam goes off and recharges.
void PlayerController::updateLaser() {
    auto showGauge = [this] {
        if (shootLaser_) shootLaser_->updateLaserArray(remainingLaserEnergy_ / totalLaserEnergy);
    };
    if (bulletShoot_ && bulletShoot_->isPressed()) {
        // The gun has the ship: the laser is frozen in whatever state it had.
        showGauge();
        return;
    }
    // Once drained, a held laser falls through to charging with the beam off, and lights again as
    // soon as the energy is above 0.
    if (shootLaser_ && shootLaser_->isPressed() && remainingLaserEnergy_ > 0) {
        if (!unlimitedEnergy_) remainingLaserEnergy_ -= laserDischargeSpeed * Time::deltaTime();
        setActive(wiring.shieldObject, false);
        setActive(wiring.laser, true);
        showGauge();
        return;
    }
    setActive(wiring.laser, false);
    if (remainingLaserEnergy_ < totalLaserEnergy)
        remainingLaserEnergy_ += laserChargeSpeed * Time::deltaTime();
    showGauge();
}

void PlayerController::setUnlimitedAmmo(bool state) {
    // The gun fires at the unlimited rate while this lasts (see fireRate()).
    unlimitedAmmo_ = state;
    // Filling the magazine also lets the gun fire again during a reload. Switching off leaves the
    // count as it is.
    if (state) {
        remainingBullets_ = totalBullets;
        if (bulletShoot_) bulletShoot_->updateBulletArray(totalBullets);
    }
}

// Refills the energy on switching off as well as on, so the laser goes on from a full charge
// either way.
void PlayerController::setUnlimitedEnergy(bool state) {
    unlimitedEnergy_ = state;
    remainingLaserEnergy_ = totalLaserEnergy;
}

// Slow motion marks just the change from Locked; a second call finds the weapon unlocked and
// merely shows the button. This changes the copy held here, not the saved flag.
void PlayerController::updateWeaponShowStatus() {
    if (canEnableWeapon_ == WeaponUnlock::Locked)
        startRoutine("SlowMotionForSeconds", slowMotionForSeconds());
    canEnableWeapon_ = WeaponUnlock::unlocked;
    setButtonShown(bulletShoot_, true);
}

void PlayerController::updateLaserShowStatus() {
    if (canEnableLaser_ == WeaponUnlock::Locked) startRoutine("SlowMotionForSeconds", slowMotionForSeconds());
    canEnableLaser_ = WeaponUnlock::unlocked;
    setButtonShown(shootLaser_, true);
}

// The wait is in real seconds, so the slowed clock does not stretch it: 8 real seconds pass 8 *
// 0.4 = 3.2 s of game time. The scale then goes to 1, whatever it was before.
Routine PlayerController::slowMotionForSeconds() {
    Time::setTimeScale(kUnlockSlowMotion);
    co_await WaitRealSeconds{kUnlockSlowMotionRealSeconds};
    Time::setTimeScale(1);
}

// --- damage, lives and continue ------------------------------------------------------------

void PlayerController::takeDamage(float amount) {
    // Poison hits every frame, so a sound still playing is left to finish instead of being started
    // anew.
    if (wiring.audioSource && !wiring.audioSource->isPlaying()) wiring.audioSource->play();
    currentHealth_ -= amount;
    healthPercent_ = currentHealth_ / maxHealth;
    if (cameraShake_)
        cameraShake_->shakeOnce(kHitShake.magnitude, kHitShake.roughness, kHitShake.fadeIn,
                                kHitShake.fadeOut);
    if (ringController_) ringController_->distort();
    if (currentHealth_ > 0) return;
    alive_ = false;
    // A true result from subtractOneLife ends the game, and without hearts the first death does.
    if (!playerHearts_ || playerHearts_->subtractOneLife())
        die();
    else
        dieOneLife();
}

// With alive_ false onFrame returns early, so updateLaser cannot put the beam out and it is done
// here. The buttons are released so that no press carries over into continueGame, and the health
// is refilled because continueGame does not touch it.
void PlayerController::dieOneLife() {
    if (wiring.meshRenderer) wiring.meshRenderer->setEnabled(false);
    if (shootLaser_) shootLaser_->release();
    setActive(wiring.laser, false);
    if (bulletShoot_) bulletShoot_->release();
    setActive(wiring.afterBurner, false);
    setActive(wiring.shieldObject, false);
    if (objectPooler_)
        objectPooler_->spawnFromPool(poolTags::Explosion, transform().position(), transform().rotation());
    if (enemySpawner_) enemySpawner_->cleanSceneEnemies();
    currentHealth_ = maxHealth;
    updateLifeBarPulseAndOverlay();
}

void PlayerController::continueGame() {
    setActive(wiring.shieldObject, true);
    if (wiring.shield) {
        if (wiring.shield->wiring.collider) wiring.shield->wiring.collider->setEnabled(true);
        if (wiring.shield->wiring.meshRenderer) wiring.shield->wiring.meshRenderer->setEnabled(true);
    }
    setActive(wiring.afterBurner, true);
    alive_ = true;
    if (wiring.meshRenderer) wiring.meshRenderer->setEnabled(true);
}

void PlayerController::die() {
    if (adManager_) adManager_->instantiateAd();
    if (shootLaser_) shootLaser_->release();
    if (bulletShoot_) bulletShoot_->release();
    // The next game's first laser frame would be the first to turn a beam left on here off.
    setActive(wiring.laser, false);
    setActive(wiring.gameOverPanel, true);
    if (objectPooler_)
        objectPooler_->spawnFromPool(poolTags::Explosion, transform().position(), transform().rotation());
    // resetLife further down sets alive_ again, so it is this flag that keeps onFrame idle until
    // startGame.
    inGame_ = false;
    if (enemySpawner_) enemySpawner_->endGame();
    currentHealth_ = maxHealth;
    if (playButton_) playButton_->setShown(true);
    hideInputButtons();
    healthPercent_ = getPercent();
    disengage();
    resetLife();
    updateLifeBarPulseAndOverlay();
    if (wiring.meshRenderer) wiring.meshRenderer->setEnabled(false);
    // The ship stays hidden for a second, while the explosion plays in its place.
    startRoutine("EnableRenderer", enableRenderer());
}

void PlayerController::resetLife() {
    currentHealth_ = maxHealth;
    healthPercent_ = 1;
    showInputButtons();
    alive_ = true;
}

Routine PlayerController::enableRenderer() {
    co_await WaitSeconds{kRespawnSeconds};
    if (wiring.meshRenderer) wiring.meshRenderer->setEnabled(true);
    stopRoutines("EnableRenderer");
}

// Marks the ship as poisoned and starts a timer; the hits themselves come from
// calculatePoisonDamage in onFrame. A call during an earlier poisoning replaces the amount, so two
// do not add up.
void PlayerController::poisonDamage(float seconds, float damagePerStep) {
    poisoned_ = true;
    setActive(wiring.poisonEffect, true);
    damageOverTime_ = damagePerStep;
    startRoutine(disablePoisonDamage(seconds));
}

Routine PlayerController::disablePoisonDamage(float seconds) {
    co_await WaitSeconds{seconds};
    poisoned_ = false;
    setActive(wiring.poisonEffect, false);
}

void PlayerController::calculatePoisonDamage() {
    if (!poisoned_) return;
    takeDamage(damageOverTime_);
    if (wiring.poisonEffect) wiring.poisonEffect->transform().setPosition(transform().position());
}

// --- screen feedback -----------------------------------------------------------------------

void PlayerController::updateLifeBarPulseAndOverlay() {
    // With half the health left the bar is half full and the overlay's opacity is 0.5 * 0.3 =
    // 0.15.
    healthPercent_ = currentHealth_ / maxHealth;
    if (wiring.lifeOverlay)
        wiring.lifeOverlay->color =
            Color(kHurtRed.r, kHurtRed.g, kHurtRed.b, (1 - healthPercent_) * kHurtTintMax);
    if (wiring.lifeBarPulse) wiring.lifeBarPulse->fillAmount = healthPercent_;
}

} // namespace ob::game

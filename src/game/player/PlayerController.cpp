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
#include "game/pools/ObjectPooler.h"
#include "game/planet/SavedKeys.h"
#include "game/player/BulletShoot.h"
#include "game/player/PlayButton.h"
#include "game/player/PlayerHearths.h"
#include "game/player/RingController.h"
#include "game/player/Shield.h"
#include "game/player/ShootLaser.h"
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

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}
} // namespace

// --- wiring, flight ------------------------------------------------------------------------

void PlayerController::onCreate() { registerInstance(this); }

void PlayerController::onStart() {
    cameraShake = CameraShaker::Instance;
    enemySpawner = EnemySpawner::Instance;
    adManager = AdManager::Instance;
    objectPooler = ObjectPooler::Instance;
    ringController = RingController::Instance;
    if (ringController) ringController->setEnabled(true);
    canEnableWeapon = load(keys::firstEnemyAwake);
    canEnableLaser = load(keys::unlockLaser);
    playerHearths = PlayerHearths::Instance;
    playButton = PlayButton::Instance;
    bulletShootScript = BulletShoot::Instance;
    laserShootScript = ShootLaser::Instance;
    joystick = FixedJoystick::Instance;
    HideInputButtons();
    currentHealth = maxHealth;
}

void PlayerController::StartGame() {
    // A game that ended with every life lost gives way to a new one with a full count.
    if (playerHearths && playerHearths->lifes <= 0) playerHearths->RestoreLives();
    alive = true;
    inGame = true;
    ShowInputButtons();
    if (playButton) playButton->gameObject().setActive(false);
    setActive(afterBurner, true);
    if (shieldScript) shieldScript->StartRotating();
    gameObject().setActive(true);
}

void PlayerController::onFrame() {
    if (inPause || !inGame || !alive) return;
    if (aud) aud->pitch = Time::timeScale();
    UpdateMovement();
    RegenerateHealth();
    UpdateWeapon();
    CalculatePosionDamage();
}

void PlayerController::UpdateMovement() {
    if (!joystick) return;
    // Climbing stops at maxY and sinking at minY, judged on the height before this frame's move.
    const float d = joystick->direction().y;
    const Vector3 p = transform().localPosition();
    if ((d > 0 && p.y < maxY) || (d < 0 && p.y > minY))
        transform().setLocalPosition(math::lerp(p, p + Vector3(0, kClimbStep * d, 0), kClimbFactor * Time::deltaTime()));
}

void PlayerController::RegenerateHealth() {
    if (currentHealth > maxHealth) return;
    currentHealth += kRegenerationPerSecond * Time::deltaTime();
    UpdateLifeBarPulseAndOverlay();
}

void PlayerController::setButtonShown(Component* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

void PlayerController::ShowInputButtons() {
    if (canEnableLaser == 1) setButtonShown(laserShootScript, true);
    if (canEnableWeapon == 1) setButtonShown(bulletShootScript, true);
    setButtonShown(joystick, true);
}

void PlayerController::HideInputButtons() {
    setButtonShown(laserShootScript, false);
    setButtonShown(bulletShootScript, false);
    setButtonShown(joystick, false);
}

float PlayerController::getPercent() {
    healthPercent = currentHealth / maxHealth;
    return healthPercent;
}

// --- weapons and targeting -----------------------------------------------------------------

void PlayerController::UpdateWeapon() {
    if (bulletShootScript && bulletShootScript->isPressed) {
        setActive(ShieldGO, false);
        SearchAndEngage();
        if (LockEnemy) {
            RotateToTarget();
            ShootToEnemy();
        }
    } else {
        setActive(ShieldGO, true);
        RotateForwards();
        Disengage();
    }
    UpdateLaser();
}

void PlayerController::SearchAndEngage() {
    setActive(ShieldGO, false);
    if (!enemySpawner) return;
    // List order decides, and an awake enemy always wins over a sleeping one.
    for (GameObject* object : enemySpawner->enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->IsAwake()) {
            LockEnemy = true;
            lockedEnemy = &object->transform();
            return;
        }
    for (GameObject* object : enemySpawner->enemiesInScene())
        if (const Enemy* enemy = object->getComponent<Enemy>(); enemy && enemy->IsAlive()) {
            LockEnemy = true;
            lockedEnemy = &object->transform();
            return;
        }
}

void PlayerController::rotateTowards(const Quaternion& target) {
    transform().setRotation(math::slerp(transform().rotation(), target, kTurnFactor * Time::deltaTime()));
}

void PlayerController::RotateToTarget() {
    if (!lockedEnemy) return;
    const Vector3 direction = lockedEnemy->position() - transform().position();
    if (glm::dot(direction, direction) < 1e-10f) return;
    rotateTowards(math::lookRotation(direction, math::kUp));
}

void PlayerController::RotateForwards() { rotateTowards(math::euler(0, 90, 0)); }

void PlayerController::Disengage() {
    if (shieldScript) shieldScript->gameObject().setActive(true);
    LockEnemy = false;
}

void PlayerController::ShootToEnemy() {
    if (!(Time::time() > nextFire)) return;
    nextFire = Time::time() + 1 / fireRate;
    if (!aim) return;

    RaycastHit hit;
    if (!Physics::raycast(Ray{aim->position(), aim->forward()}, kShotRange, hit)) return;
    Enemy* enemy = hit.bodyObject ? hit.bodyObject->getComponent<Enemy>() : nullptr;
    if (!enemy || remainingBullets == 0) return;

    if (objectPooler) objectPooler->SpawnFromPool(poolTags::PlayerMuzzle, aim->position(), aim->rotation());
    if (!unlimitedAmmo) remainingBullets -= 1;
    enemy->takeDamage(damage, DamageSource::Gun);
    if (bulletShootScript) bulletShootScript->UpdateBulletArray(remainingBullets);
    if (remainingBullets == 0) startRoutine("ReloadMagazine", ReloadMagazine());
    if (!enemy->IsAlive()) SearchAndEngage();
    // Read now: a killing shot has already moved the dying enemy away.
    const Transform& struck = hit.bodyObject->transform();
    if (objectPooler) objectPooler->SpawnFromPool(poolTags::PlayerHit, struck.position(), struck.rotation());
}

Routine PlayerController::ReloadMagazine() {
    if (bulletShootScript) {
        bulletShootScript->StartReloadingAnimation();
        bulletShootScript->PlayReloadMagazineSound();
    }
    co_await WaitSeconds{kReloadSeconds};
    remainingBullets = totalBullets;
    if (bulletShootScript) bulletShootScript->UpdateBulletArray(totalBullets);
    stopRoutines("ReloadMagazine");
}

void PlayerController::UpdateLaser() {
    auto showGauge = [this] {
        if (laserShootScript && laserShootScript->laserArray)
            laserShootScript->laserArray->fillAmount = remainingLaserEnergy / totalLaserEnergy;
    };
    if (bulletShootScript && bulletShootScript->isPressed) {
        // The gun has the ship: the laser is frozen in whatever state it had.
        showGauge();
        return;
    }
    if (laserShootScript && laserShootScript->isPressed && remainingLaserEnergy > 0) {
        if (!unlimitedEnergy) remainingLaserEnergy -= laserDischargeSpeed * Time::deltaTime();
        setActive(ShieldGO, false);
        setActive(laser, true);
        showGauge();
        return;
    }
    setActive(laser, false);
    if (remainingLaserEnergy < totalLaserEnergy) remainingLaserEnergy += laserChargeSpeed * Time::deltaTime();
    showGauge();
}

void PlayerController::UnlimitedAmmo(bool state) {
    unlimitedAmmo = state;
    if (state) {
        fireRate = 10;
        remainingBullets = totalBullets;
        if (bulletShootScript) bulletShootScript->UpdateBulletArray(totalBullets);
    } else {
        fireRate = 5;
    }
}

void PlayerController::UnlimitedEnergy(bool state) {
    unlimitedEnergy = state;
    remainingLaserEnergy = totalLaserEnergy;
}

void PlayerController::UpdateWeaponShowStatus() {
    if (canEnableWeapon == 0) startRoutine("SlowMotionForSeconds", SlowMotionForSeconds());
    canEnableWeapon = 1;
    setButtonShown(bulletShootScript, true);
}

void PlayerController::UpdateLaserShowStatus() {
    if (canEnableLaser == 0) startRoutine("SlowMotionForSeconds", SlowMotionForSeconds());
    canEnableLaser = 1;
    setButtonShown(laserShootScript, true);
}

Routine PlayerController::SlowMotionForSeconds() {
    Time::setTimeScale(kUnlockSlowMotion);
    co_await WaitRealSeconds{kUnlockSlowMotionRealSeconds};
    Time::setTimeScale(1);
}

// --- damage, lives and continue ------------------------------------------------------------

void PlayerController::takeDamage(float amount) {
    if (aud && !aud->isPlaying()) aud->play();
    currentHealth -= amount;
    healthPercent = currentHealth / maxHealth;
    if (cameraShake) cameraShake->shakeOnce(1, 2, 0.1f, 0.3f);
    if (ringController) ringController->Distort();
    if (currentHealth > 0) return;
    alive = false;
    if (!playerHearths || playerHearths->SubtractOneLife())
        Die();
    else
        DieOneLife();
}

void PlayerController::DieOneLife() {
    if (rend) rend->setEnabled(false);
    if (laserShootScript) laserShootScript->isPressed = false;
    setActive(laser, false);
    if (bulletShootScript) bulletShootScript->isPressed = false;
    setActive(afterBurner, false);
    setActive(ShieldGO, false);
    if (objectPooler)
        objectPooler->SpawnFromPool(poolTags::Explosion, transform().position(), transform().rotation());
    if (enemySpawner) enemySpawner->CleanSceneEnemies();
    currentHealth = maxHealth;
    UpdateLifeBarPulseAndOverlay();
}

void PlayerController::ContinueGame() {
    setActive(ShieldGO, true);
    if (shieldScript) {
        if (shieldScript->col) shieldScript->col->setEnabled(true);
        if (shieldScript->rend) shieldScript->rend->setEnabled(true);
    }
    setActive(afterBurner, true);
    alive = true;
    if (rend) rend->setEnabled(true);
}

void PlayerController::Die() {
    if (adManager) adManager->InstantiateAd();
    if (laserShootScript) laserShootScript->isPressed = false;
    if (bulletShootScript) bulletShootScript->isPressed = false;
    // The next game's first laser frame would be the first to turn a beam left on here off.
    setActive(laser, false);
    setActive(GameOverGO, true);
    if (objectPooler)
        objectPooler->SpawnFromPool(poolTags::Explosion, transform().position(), transform().rotation());
    inGame = false;
    if (enemySpawner) enemySpawner->EndGame();
    currentHealth = maxHealth;
    if (playButton) playButton->gameObject().setActive(true);
    HideInputButtons();
    getPercent();
    Disengage();
    ResetLife();
    UpdateLifeBarPulseAndOverlay();
    if (rend) rend->setEnabled(false);
    startRoutine("EnableRenderer", EnableRenderer());
}

void PlayerController::ResetLife() {
    currentHealth = maxHealth;
    healthPercent = 1;
    ShowInputButtons();
    alive = true;
}

Routine PlayerController::EnableRenderer() {
    co_await WaitSeconds{kRespawnSeconds};
    if (rend) rend->setEnabled(true);
    stopRoutines("EnableRenderer");
}

void PlayerController::PosionDamage(float _duration, float _damageOverTime) {
    poisoned = true;
    setActive(posionEffect, true);
    damageOverTime = _damageOverTime;
    startRoutine(DisablePosionDamage(_duration));
}

Routine PlayerController::DisablePosionDamage(float _duration) {
    co_await WaitSeconds{_duration};
    poisoned = false;
    setActive(posionEffect, false);
}

void PlayerController::CalculatePosionDamage() {
    if (!poisoned) return;
    takeDamage(damageOverTime);
    if (posionEffect) posionEffect->transform().setPosition(transform().position());
}

// --- screen feedback -----------------------------------------------------------------------

void PlayerController::UpdateLifeBarPulseAndOverlay() {
    healthPercent = currentHealth / maxHealth;
    if (lifeOverlay) lifeOverlay->color = Color(255, 0, 0, (1 - healthPercent) * 0.3f);
    if (lifeBarPulse) lifeBarPulse->fillAmount = healthPercent;
}

} // namespace ob::game

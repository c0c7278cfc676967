// The player's ship: whether a game runs, altitude under the joystick, health, both weapons and
// their target lock, poison, lives and the life bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "game/enemies/ShipTarget.h"
#include "game/services/PlaySession.h"

namespace ob {
class AudioSource;
class CameraShaker;
class FixedJoystick;
class GameObject;
class Image;
class MeshRenderer;
class Transform;
} // namespace ob

namespace ob::game {

class AdManager;
class BulletShoot;
class EnemySpawner;
class ObjectPooler;
class PlayerHearts;
class RingController;
class Shield;
class ShootLaser;
class StartButton;

class PlayerController : public Component,
                         public SingleInstance<PlayerController>,
                         public ShipTarget,
                         public PlaySession {
public:
    using SingleInstance<PlayerController>::Instance;

    // The ship's fixed rules; the buttons' gauges and the power-ups read them too.
    static constexpr int totalBullets = 30; // bullets in a full magazine
    static constexpr float maxHealth = 100; // health of a full bar
    static constexpr float damage = 10; // health a bullet takes from an enemy
    static constexpr float totalLaserEnergy = 100; // a full laser charge
    static constexpr float laserChargeSpeed = 2; // energy a second regained while the laser rests
    static constexpr float laserDischargeSpeed = 20; // energy a second spent while it fires
    static constexpr float maxY = 128; // the world heights the ship climbs and sinks between
    static constexpr float minY = 104;
    // Below these the ship counts as low: a kill may then drop the power-up that helps.
    static constexpr int kLowOnAmmo = 10; // bullets
    static constexpr float kLowOnEnergy = 10; // laser energy
    static constexpr float kLowOnHealth = 0.5f; // share of a full bar

    struct Tuning {
        float fireRate = 5; // gun shots a second, above 0
        float unlimitedAmmoFireRate = 10; // gun shots a second while ammunition is unlimited, above 0
    };
    // The ship's own parts and the interface it drives, as the set-up hands them in.
    struct Wiring {
        Image* lifeBarPulse = nullptr; // the life bar, filled by the share of health left
        Image* lifeOverlay = nullptr; // the full-screen red that thickens as health drops
        GameObject* afterBurner = nullptr; // the engine flame, on while the ship flies
        GameObject* gameOverPanel = nullptr; // the game-over panel
        GameObject* shieldObject = nullptr; // the shield's shell, down while a weapon fires
        Shield* shield = nullptr;
        GameObject* laser = nullptr; // the beam, on while the laser fires
        Transform* aim = nullptr; // the muzzle: shots go along its forward axis
        MeshRenderer* meshRenderer = nullptr; // the hull, hidden while the ship is lost
        AudioSource* audioSource = nullptr; // plays the hit sound
        GameObject* poisonEffect = nullptr; // the poison cloud, following the ship while poisoned
    };
    Tuning tuning;
    Wiring wiring;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Flight.
    void startGame();
    void updateMovement();
    void regenerateHealth();
    void hideInputButtons();
    void showInputButtons();
    void pauseGame(bool state) { inPause_ = state; }
    // The share of health left, 1 full, as it is now.
    float getPercent() const { return currentHealth_ / maxHealth; }
    bool isLowOnHealth() const { return healthPercent_ < kLowOnHealth; }

    // Weapons and targeting.
    void updateWeapon();
    void searchAndEngage();
    void rotateToTarget();
    void shootToEnemy();
    void rotateForwards();
    void disengage();
    void updateLaser();
    void setUnlimitedAmmo(bool state);
    void setUnlimitedEnergy(bool state);
    bool isLowOnAmmo() const override { return remainingBullets_ < kLowOnAmmo; }
    bool isLowOnEnergy() const override { return remainingLaserEnergy_ < kLowOnEnergy; }
    void updateWeaponShowStatus() override;
    void updateLaserShowStatus();
    Routine reloadMagazine();
    Routine slowMotionForSeconds();

    // Damage, lives and continue.
    void takeDamage(float damage) override;
    bool inPlay() const override { return inGame_; }
    void poisonDamage(float seconds, float damagePerStep);
    void calculatePoisonDamage();
    void die();
    void dieOneLife();
    void continueGame();
    void resetLife();
    Routine enableRenderer();
    Routine disablePoisonDamage(float seconds);

    // Screen feedback.
    void updateLifeBarPulseAndOverlay();

    // State.
    bool alive() const { return alive_; }
    bool inGame() const { return inGame_; }
    bool inPause() const { return inPause_; }
    float currentHealth() const { return currentHealth_; }
    // The share of health the bar and the overlay last showed.
    float healthPercent() const { return healthPercent_; }
    int remainingBullets() const { return remainingBullets_; }
    float remainingLaserEnergy() const { return remainingLaserEnergy_; }
    // An enemy is locked on, and the last one that was (kept after the lock is dropped).
    bool lockedOnEnemy() const { return lockedOnEnemy_; }
    Transform* lockedEnemy() const { return lockedEnemy_; }
    // Gun shots a second now.
    float fireRate() const { return unlimitedAmmo_ ? tuning.unlimitedAmmoFireRate : tuning.fireRate; }
    // Game time from which the gun may shoot again.
    float nextFire() const { return nextFire_; }
    WeaponUnlock canEnableWeapon() const { return canEnableWeapon_; }
    WeaponUnlock canEnableLaser() const { return canEnableLaser_; }
    bool unlimitedAmmo() const { return unlimitedAmmo_; }
    bool unlimitedEnergy() const { return unlimitedEnergy_; }
    bool poisoned() const { return poisoned_; }
    // Health lost each frame while poisoned.
    float damageOverTime() const { return damageOverTime_; }

    // The single instances the ship found at start.
    CameraShaker* cameraShake() const { return cameraShake_; }
    EnemySpawner* enemySpawner() const { return enemySpawner_; }
    ObjectPooler* objectPooler() const { return objectPooler_; }
    RingController* ringController() const { return ringController_; }
    PlayerHearts* playerHearts() const { return playerHearts_; }
    StartButton* playButton() const { return playButton_; }
    BulletShoot* bulletShoot() const { return bulletShoot_; }
    ShootLaser* shootLaser() const { return shootLaser_; }
    FixedJoystick* joystick() const { return joystick_; }

    // Direct state for test rigs and benchmarks; play itself never calls these.
    void setHealth(float health) { currentHealth_ = health; }
    void setBullets(int bullets) { remainingBullets_ = bullets; }
    void setLaserEnergy(float energy) { remainingLaserEnergy_ = energy; }

private:
    void setButtonShown(Component* button, bool shown);
    void rotateTowards(const Quaternion& target);

    ObjectPooler* objectPooler_ = nullptr;
    StartButton* playButton_ = nullptr;
    EnemySpawner* enemySpawner_ = nullptr;
    AdManager* adManager_ = nullptr;
    RingController* ringController_ = nullptr;
    BulletShoot* bulletShoot_ = nullptr;
    ShootLaser* shootLaser_ = nullptr;
    CameraShaker* cameraShake_ = nullptr;
    FixedJoystick* joystick_ = nullptr;
    PlayerHearts* playerHearts_ = nullptr;

    bool alive_ = true;
    bool inGame_ = false;
    bool inPause_ = false;
    float currentHealth_ = maxHealth;
    float healthPercent_ = 1;
    int remainingBullets_ = totalBullets;
    bool lockedOnEnemy_ = false;
    Transform* lockedEnemy_ = nullptr;
    float nextFire_ = 0;
    float remainingLaserEnergy_ = totalLaserEnergy;
    WeaponUnlock canEnableWeapon_ = WeaponUnlock::Locked;
    WeaponUnlock canEnableLaser_ = WeaponUnlock::Locked;
    bool unlimitedAmmo_ = false;
    bool unlimitedEnergy_ = false;
    bool poisoned_ = false;
    float damageOverTime_ = 0;
};

} // namespace ob::game

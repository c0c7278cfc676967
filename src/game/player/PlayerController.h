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
class PlayerHearths;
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

    static constexpr int totalBullets = 30;
    static constexpr float maxHealth = 100;
    static constexpr float damage = 10;
    static constexpr float totalLaserEnergy = 100;
    static constexpr float laserChargeSpeed = 2;
    static constexpr float laserDischargeSpeed = 20;
    static constexpr float maxY = 128;
    static constexpr float minY = 104;

    bool alive = true;
    bool inGame = false;
    bool inPause = false;
    float currentHealth = 100;
    float healthPercent = 1;
    int remainingBullets = 30;
    Image* lifeBarPulse = nullptr;
    Image* lifeOverlay = nullptr;
    GameObject* afterBurner = nullptr;
    GameObject* GameOverGO = nullptr;
    GameObject* ShieldGO = nullptr;
    GameObject* laser = nullptr;
    Transform* aim = nullptr;
    MeshRenderer* rend = nullptr;
    AudioSource* aud = nullptr;
    Shield* shieldScript = nullptr;
    ObjectPooler* objectPooler = nullptr;
    StartButton* playButton = nullptr;
    EnemySpawner* enemySpawner = nullptr;
    AdManager* adManager = nullptr;
    RingController* ringController = nullptr;
    BulletShoot* bulletShootScript = nullptr;
    ShootLaser* laserShootScript = nullptr;
    CameraShaker* cameraShake = nullptr;
    FixedJoystick* joystick = nullptr;
    PlayerHearths* playerHearths = nullptr;
    bool LockEnemy = false;
    Transform* lockedEnemy = nullptr;
    float fireRate = 5;
    float nextFire = 0;
    float remainingLaserEnergy = 100;
    int canEnableWeapon = 0;
    int canEnableLaser = 0;
    bool unlimitedAmmo = false;
    bool unlimitedEnergy = false;
    bool poisoned = false;
    GameObject* posionEffect = nullptr;
    float damageOverTime = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Flight.
    void StartGame();
    void UpdateMovement();
    void RegenerateHealth();
    void HideInputButtons();
    void ShowInputButtons();
    void PauseGame(bool state) { inPause = state; }
    float getPercent();
    bool IsLowOnHealht() const { return healthPercent < 0.5f; }

    // Weapons and targeting.
    void UpdateWeapon();
    void SearchAndEngage();
    void RotateToTarget();
    void ShootToEnemy();
    void RotateForwards();
    void Disengage();
    void UpdateLaser();
    void UnlimitedAmmo(bool state);
    void UnlimitedEnergy(bool state);
    bool IsLowOnAmmo() const override { return remainingBullets < 10; }
    bool IsLowOnEnergy() const override { return remainingLaserEnergy < 10; }
    void UpdateWeaponShowStatus() override;
    void UpdateLaserShowStatus();
    Routine ReloadMagazine();
    Routine SlowMotionForSeconds();

    // Damage, lives and continue.
    void takeDamage(float damage) override;
    bool inPlay() const override { return inGame; }
    void PosionDamage(float _duration, float _damageOverTime);
    void CalculatePosionDamage();
    void Die();
    void DieOneLife();
    void ContinueGame();
    void ResetLife();
    Routine EnableRenderer();
    Routine DisablePosionDamage(float _duration);

    // Screen feedback.
    void UpdateLifeBarPulseAndOverlay();

private:
    void setButtonShown(Component* button, bool shown);
    void rotateTowards(const Quaternion& target);
};

} // namespace ob::game

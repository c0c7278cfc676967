#include "game/enemies/ShieldExplosionDamage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/ShipTarget.h"

namespace ob::game {

namespace {
// The exploder's colour, far above 1 as its look was made: shading that darkens or pales it still
// saturates, as a colour on the 0..1 scale would not.
constexpr Color kBlastColor{75, 0, 130, 0};
constexpr float kDamagePerStep = 1; // health the ship loses each physics step inside the blast
} // namespace

void ShieldExplosionDamage::onCreate() {
    if (auto* renderer = gameObject().getComponent<MeshRenderer>()) {
        materialInstance_ = &renderer->material();
        materialInstance_->setColor(Material::mainColorId(), kBlastColor);
    }
    startScale_ = transform().localScale();
    audioSource_ = gameObject().getComponent<AudioSource>();
}

void ShieldExplosionDamage::onObjectSpawn() {
    transform().setLocalScale(startScale_);
    if (audioSource_) audioSource_->play();
}

void ShieldExplosionDamage::onFrame() {
    if (audioSource_) audioSource_->pitch = Time::timeScale();
    const Vector3 target = startScale_ * tuning.maxScale;
    const Vector3 scale =
        math::lerp(transform().localScale(), target, tuning.expandSpeed * Time::deltaTime());
    transform().setLocalScale(scale);
    if (math::distance(scale, target) < 1) gameObject().setActive(false);
}

void ShieldExplosionDamage::onTriggerStay(Collider& other) {
    if (ShipTarget* ship = other.gameObject().getComponent<ShipTarget>()) ship->takeDamage(kDamagePerStep);
}

} // namespace ob::game

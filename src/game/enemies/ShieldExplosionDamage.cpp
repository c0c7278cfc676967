#include "game/enemies/ShieldExplosionDamage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/ShipTarget.h"

namespace ob::game {

namespace {
constexpr Color kBlastColor{75, 0, 130, 0};
constexpr float kDamagePerStep = 1;
} // namespace

void ShieldExplosionDamage::onCreate() {
    if (auto* renderer = gameObject().getComponent<MeshRenderer>()) {
        materialInstance = &renderer->material();
        materialInstance->setColor(Material::mainColorId(), kBlastColor);
    }
    startScale = transform().localScale();
    aud = gameObject().getComponent<AudioSource>();
}

void ShieldExplosionDamage::OnObjectSpawn() {
    transform().setLocalScale(startScale);
    if (aud) aud->play();
}

void ShieldExplosionDamage::onFrame() {
    if (aud) aud->pitch = Time::timeScale();
    const Vector3 target = startScale * maxScale;
    const Vector3 scale = math::lerp(transform().localScale(), target, expandSpeed * Time::deltaTime());
    transform().setLocalScale(scale);
    if (math::distance(scale, target) < 1) gameObject().setActive(false);
}

void ShieldExplosionDamage::onTriggerStay(Collider& other) {
    if (ShipTarget* ship = other.gameObject().getComponent<ShipTarget>()) ship->takeDamage(kDamagePerStep);
}

} // namespace ob::game

#include "game/enemies/EnemyShield.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace ob::game {

void EnemyShield::onCreate() {
    renderer_ = gameObject().getComponent<MeshRenderer>();
    if (renderer_) materialInstance = &renderer_->material();
}

void EnemyShield::SetType(const Color& _newColor, float scorePercent, float dificulty) {
    startColor = _newColor;
    energy = maxEnergy = baseLife * std::pow(1.0035f, scorePercent) * dificulty;
    if (materialInstance) materialInstance->setColor(Material::mainColorId(), startColor);
}

float EnemyShield::TakeDamage(float damage) {
    energy -= damage;
    // A full shield shows its kind's colour and pales to white as it drains.
    if (materialInstance)
        materialInstance->setColor(Material::mainColorId(), math::lerp(Color::white(), startColor, energy / maxEnergy));
    return energy;
}

void EnemyShield::DisableShield() { gameObject().setActive(false); }

void EnemyShield::SetShape(int kind) {
    if (!renderer_ || kind < 0 || kind >= kKindCount || !kindShells[static_cast<std::size_t>(kind)]) return;
    renderer_->mesh = kindShells[static_cast<std::size_t>(kind)];
}

} // namespace ob::game

#include "game/enemies/EnemyShield.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace ob::game {

namespace {
constexpr float kEnergyGrowth = 1.0035f; // factor on a full shield per percent of the planet restored
} // namespace

void EnemyShield::onCreate() {
    renderer_ = gameObject().getComponent<MeshRenderer>();
    if (renderer_) materialInstance_ = &renderer_->material();
}

void EnemyShield::setType(const Color& color, float scorePercent, float difficulty) {
    startColor_ = color;
    energy_ = maxEnergy_ = tuning.baseLife * std::pow(kEnergyGrowth, scorePercent) * difficulty;
    if (materialInstance_) materialInstance_->setColor(Material::mainColorId(), startColor_);
}

float EnemyShield::takeDamage(float damage) {
    energy_ -= damage;
    // A full shield shows its kind's colour and pales to white as it drains.
    if (materialInstance_)
        materialInstance_->setColor(Material::mainColorId(),
                                    math::lerp(Color::white(), startColor_, energy_ / maxEnergy_));
    return energy_;
}

void EnemyShield::disableShield() {
    gameObject().setActive(false);
}

void EnemyShield::setShape(Enemy::EnemyType kind) {
    const int index = static_cast<int>(kind);
    if (!renderer_ || index < 0 || index >= kKindCount || !wiring.kindShells[static_cast<std::size_t>(index)])
        return;
    renderer_->mesh = wiring.kindShells[static_cast<std::size_t>(index)];
}

} // namespace ob::game

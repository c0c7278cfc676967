// The shield of an enemy: up while its object is active, drained by hits, coloured by its kind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {
class Material;
}

namespace ob::game {

class EnemyShield : public Component {
public:
    float baseLife = 50;
    float energy = 50;
    float maxEnergy = 50;
    Material* materialInstance = nullptr;
    Color startColor = Color::white();

    void onCreate() override;

    void SetType(const Color& _newColor, float scorePercent, float dificulty);
    float TakeDamage(float damage);
    void DisableShield();
};

} // namespace ob::game

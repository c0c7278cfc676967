// The shield of an enemy: up while its object is active, drained by hits, coloured by its kind and
// shaped by it, so that kinds differ by more than colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>

namespace ob {
class Material;
class Mesh;
class MeshRenderer;
} // namespace ob

namespace ob::game {

class EnemyShield : public Component {
public:
    static constexpr int kKindCount = 5;

    float baseLife = 50;
    float energy = 50;
    float maxEnergy = 50;
    Material* materialInstance = nullptr;
    Color startColor = Color::white();
    // The shell of each kind, in the order of Enemy::EnemyType; an empty one keeps the mesh there is.
    std::array<std::shared_ptr<const Mesh>, kKindCount> kindShells{};

    void onCreate() override;

    void SetType(const Color& _newColor, float scorePercent, float dificulty);
    float TakeDamage(float damage);
    void DisableShield();
    // Takes the shell of kind `kind` (an Enemy::EnemyType value); other values change nothing.
    void SetShape(int kind);

private:
    MeshRenderer* renderer_ = nullptr;
};

} // namespace ob::game

// The shield of an enemy: up while its object is active, drained by hits, coloured by its kind and
// shaped by it, so that kinds differ by more than colour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/enemies/Enemy.h"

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

    struct Tuning {
        // Energy of a full shield on a fresh planet at a difficulty factor of 1, above 0; it grows
        // 0.35 % for every percent of the planet restored.
        float baseLife = 50;
    };
    struct Wiring {
        // The shell of each kind, in the order of Enemy::EnemyType; an empty one keeps the mesh there is.
        std::array<std::shared_ptr<const Mesh>, kKindCount> kindShells{};
    };
    Tuning tuning;
    Wiring wiring;

    void onCreate() override;

    void setType(const Color& color, float scorePercent, float difficulty);
    float takeDamage(float damage);
    void disableShield();
    // Takes the shell of its kind; a value outside the kinds changes nothing.
    void setShape(Enemy::EnemyType kind);

    float energy() const { return energy_; }
    float maxEnergy() const { return maxEnergy_; }
    // The kind's colour a full shield shows.
    const Color& startColor() const { return startColor_; }
    // The copy of the material this shield colours; null without a mesh renderer.
    const Material* materialInstance() const { return materialInstance_; }

    // Direct state for test rigs: the energy left, without the colour a hit would give.
    void setEnergy(float energy) { energy_ = energy; }

private:
    MeshRenderer* renderer_ = nullptr;
    Material* materialInstance_ = nullptr;
    float energy_ = 50;
    float maxEnergy_ = 50;
    Color startColor_ = Color::white();
};

} // namespace ob::game

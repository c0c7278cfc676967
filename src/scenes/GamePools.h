// The pooled templates of the "Game" scene (enemy ships, effects, labels, pickups) and the pooler
// that holds a pool of each.
#pragma once

namespace ob {
class ParticleSystem;
class Scene;
class Template;
} // namespace ob

namespace ob::game {
class ObjectPooler;
}

namespace ob::scenes {

// A health bar: a health slider with the shield slider below it.
const Template& healthBarTemplate(Scene& scene);
const Template& enemyTemplate(Scene& scene, const Template& healthBar);
game::ObjectPooler& buildPools(Scene& scene);
// The particle presets are sized for ships about a unit long; the scene draws its ships larger,
// so their effects grow with them: sizes, speeds (and so spreads) and emitter shapes.
void scaleParticles(ParticleSystem& system, float factor);

} // namespace ob::scenes

// The pooled templates of the "Game" scene (enemy ships, effects, labels, pickups) and the pooler
// that holds a pool of each.
#pragma once

namespace ob {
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

} // namespace ob::scenes

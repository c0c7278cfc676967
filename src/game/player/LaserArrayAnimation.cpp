/*
 * Advances an image through its sprites by elapsed game time.
 */
#include "game/player/LaserArrayAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace ob::game {

void LaserArrayAnimation::onStart() { image = gameObject().getComponent<Image>(); }

void LaserArrayAnimation::onFrame() {
    nextChange += Time::deltaTime();
    if (!(nextChange > changeTime)) return;
    nextChange = 0;
    if (index < static_cast<int>(arrayAnimation.size())) {
        if (image) image->sprite = arrayAnimation[static_cast<std::size_t>(index)];
        index += 1;
    } else {
        // Wrapping uses up a period without changing the sprite: three sprites make a cycle of
        // four periods, the last one showing for two.
        index = 0;
    }
}

} // namespace ob::game

/*
 * Adds up game time and, once the sum passes the change time, moves on by one step, at most one a
 * frame; without an image the index still advances.
 */
#include "game/player/LaserArrayAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace ob::game {

void LaserArrayAnimation::onStart() {
    image_ = gameObject().getComponent<Image>();
}

void LaserArrayAnimation::onFrame() {
    nextChange_ += Time::deltaTime();
    if (!(nextChange_ > tuning.changeTime)) return;
    nextChange_ = 0;
    if (index_ < static_cast<int>(wiring.arrayAnimation.size())) {
        if (image_) image_->sprite = wiring.arrayAnimation[static_cast<std::size_t>(index_)];
        index_ += 1;
    } else {
        index_ = 0;
    }
}

} // namespace ob::game

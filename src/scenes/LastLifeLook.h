// The lives counter's warning: on the last life its plate turns red and its heart beats, so a
// player sees at a glance that the next hit ends the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {
class Image;
class Transform;
} // namespace ob

namespace ob::game {
class PlayerHearths;
}

namespace ob::scenes {

class LastLifeLook : public Component {
public:
    const game::PlayerHearths* hearts = nullptr;
    Image* plate = nullptr;
    Transform* heart = nullptr;
    // White text on it stays above 9:1 with white behind the plate.
    Color warningColor{0.45f, 0.03f, 0.08f, 0.9f};
    float beatsPerSecond = 1.3f;
    // How much larger the heart grows at the top of a beat.
    float beatGrowth = 0.22f;

    bool warning() const { return warning_; }

    void onStart() override;
    void onFrame() override;

private:
    Color normalColor_{};
    bool warning_ = false;
};

} // namespace ob::scenes

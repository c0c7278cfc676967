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
class PlayerHearts;
}

namespace ob::scenes {

class LastLifeLook : public Component {
public:
    struct Wiring {
        const game::PlayerHearts* hearts = nullptr; // whose count is watched
        Image* plate = nullptr; // the counter's plate, recoloured
        Transform* heart = nullptr; // the heart icon, scaled to beat
    };
    Wiring wiring;

    struct Tuning {
        // The plate's colour on the last life (0..1 each): white text on it stays above 9:1 with
        // white behind the plate.
        Color warningColor{0.45f, 0.03f, 0.08f, 0.9f};
        float beatsPerSecond = 1.3f; // heart beats per real second
        float beatGrowth =
            0.22f; // how much larger the heart grows at the top of a beat, as a share of its size
    };
    Tuning tuning;

    bool warning() const { return warning_; }

    void onStart() override;
    void onFrame() override;

private:
    Color normalColor_{};
    bool warning_ = false;
};

} // namespace ob::scenes

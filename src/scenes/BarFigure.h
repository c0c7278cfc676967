// The number beside a bar, for a player who reads a figure better than a length: a percentage, or
// the seconds a power-up has left, written only when the number or the player's language changes.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"

#include <string>

namespace ob {
class Image;
class Slider;
class Text;
} // namespace ob

namespace ob::game {
class PowerUpSlider;
}

namespace ob::scenes {

class BarFigure : public Component {
public:
    struct Wiring {
        Text* label = nullptr; // where the number is written
        // What is shown, the first one set: a gauge's fill as a percentage, a slider's value as a
        // percentage, or a power-up's seconds left.
        const Image* gauge = nullptr;
        const Slider* slider = nullptr;
        const game::PowerUpSlider* countdown = nullptr;
    };
    Wiring wiring;

    void onStart() override;
    void onFrame() override;

    // A fraction as a whole percentage that reads 0 only when empty and 100 only when full.
    static int percent(float fraction);
    // The seconds left of a countdown, rounded up: a power-up shows 10 as it starts and 1 last.
    static int secondsLeft(float duration, float elapsed);

private:
    void show(int number, bool seconds);

    std::string line_;
    int shown_ = -1;
    bool shownSeconds_ = false;
    game::LanguageWatch language_;
};

} // namespace ob::scenes

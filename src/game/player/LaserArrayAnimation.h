// A flip-book for an image: its sprites in order, one period each.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace ob {
class Image;
class Sprite;
} // namespace ob

namespace ob::game {

class LaserArrayAnimation : public Component {
public:
    struct Tuning {
        float changeTime = 0.2f; // seconds of game time each sprite shows, above 0
    };
    struct Wiring {
        std::vector<const Sprite*> arrayAnimation; // in the order shown; the cycle then starts over
    };
    Tuning tuning;
    Wiring wiring;

    void onStart() override;
    void onFrame() override;

    // The next sprite to show.
    int index() const { return index_; }

private:
    Image* image_ = nullptr;
    int index_ = 0;
    float nextChange_ = 0; // seconds since the last change
};

} // namespace ob::game

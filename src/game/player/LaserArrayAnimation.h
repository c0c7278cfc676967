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
    std::vector<const Sprite*> arrayAnimation;
    int index = 0;
    Image* image = nullptr;
    float changeTime = 0.2f;
    float nextChange = 0;

    void onStart() override;
    void onFrame() override;
};

} // namespace ob::game

// The full-screen fade image: the opening black clears, and after a completed planet the screen
// whitens and the main menu is loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace ob {
class Image;
}

namespace ob::game {

class ImageOverlay : public Component, public SingleInstance<ImageOverlay> {
public:
    Image* image = nullptr;
    float a = 1;
    float delaySpeed = 0.2f;
    bool fadeIn = false;
    bool fadeOut = true;
    bool loaded = false;

    void onCreate() override;
    void onFrame() override;
};

} // namespace ob::game

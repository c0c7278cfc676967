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
    struct Tuning {
        // Opacity the opening black loses each second of game time, above 0 (0.2: five seconds);
        // the closing fade gains a share of it.
        float delaySpeed = 0.2f;
    };
    Tuning tuning;

    void onCreate() override;
    void onFrame() override;

    // Starts the closing fade: the screen whitens, then the main menu loads. It wins over an
    // opening fade still running.
    void startFadeIn() { fadeIn_ = true; }

    Image* image() const { return image_; }
    // The fade's opacity now, 0 clear; the closing fade goes on above 1.
    float opacity() const { return opacity_; }
    bool fadeIn() const { return fadeIn_; }
    bool fadeOut() const { return fadeOut_; }
    // The closing fade has asked for the main menu.
    bool loaded() const { return loaded_; }

private:
    Image* image_ = nullptr;
    float opacity_ = 1;
    bool fadeIn_ = false;
    bool fadeOut_ = true;
    bool loaded_ = false;
};

} // namespace ob::game

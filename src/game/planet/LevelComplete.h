// On the object created when a planet is complete: starts the closing white fade.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class ImageOverlay;

class LevelComplete : public Component {
public:
    // The white fade it starts: the ImageOverlay tagged "overlayImage", found at start.
    ImageOverlay* imageOverlay() const { return imageOverlay_; }

    void onStart() override;

private:
    ImageOverlay* imageOverlay_ = nullptr;
};

} // namespace ob::game

// On the object created when a planet is complete: starts the closing white fade.
#pragma once

#include "engine/core/Component.h"

namespace ob::game {

class ImageOverlay;

class LevelComplete : public Component {
public:
    ImageOverlay* imageOverlay = nullptr;

    void onStart() override;
};

} // namespace ob::game

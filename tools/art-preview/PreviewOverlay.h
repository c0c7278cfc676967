// Draws the catalogue's sprites in a grid on the screen overlay, each over a checker so that
// transparency shows; additive flare sprites are added onto a dark cell instead.
#pragma once

#include "engine/core/Engine.h"

namespace ob::art {

class PreviewOverlay : public EngineSystem {
public:
    void render() override;
};

} // namespace ob::art

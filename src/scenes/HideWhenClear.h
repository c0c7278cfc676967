// Stops drawing an interface graphic while it is fully clear: a see-through quad over the whole
// screen (the damage tint at full health, the fade once it has faded) still costs a software
// renderer a blend for every pixel, every frame.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class Graphic;
}

namespace ob::scenes {

class HideWhenClear : public Component {
public:
    // The graphic watched and switched; the first one on this object when left unset.
    Graphic* target = nullptr;
    // Alphas at or below this draw nothing on an eight-bit screen.
    float clearAlpha = 1.f / 512.f;

    void onCreate() override;
    void onFrame() override;
};

} // namespace ob::scenes

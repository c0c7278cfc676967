// Sits on a light to give it a flare of its own, or none.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace ob::game {

class LensFlareAsset;

class LensFlareLightOverrides : public Component {
public:
    struct Tuning {
        bool noLensFlare = false; // no flare at all for this light
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        std::shared_ptr<const LensFlareAsset> overrideLensFlare; // empty: the controller's master flare
    };
    Wiring wiring;
};

} // namespace ob::game

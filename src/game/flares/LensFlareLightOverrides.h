// Sits on a light to give it a flare of its own, or none.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace ob::game {

class LensFlareSO;

class LensFlareLightOverrides : public Component {
public:
    struct Tuning {
        std::shared_ptr<const LensFlareSO> overrideLensFlare; // empty: the controller's master flare
        bool noLensFlare = false; // no flare at all for this light
    };
    Tuning tuning;
};

} // namespace ob::game

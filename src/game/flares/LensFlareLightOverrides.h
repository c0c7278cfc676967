// Sits on a light to give it a flare of its own, or none.
#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace ob::game {

class LensFlareSO;

class LensFlareLightOverrides : public Component {
  public:
    std::shared_ptr<const LensFlareSO> overrideLensFlare; // empty: the controller's master flare
    bool noLensFlare = false;
};

} // namespace ob::game

// A tree or plant that grows from nothing to its full size once told to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob::game {

class Nature : public Component {
public:
    void onCreate() override;
    void onFrame() override;

    void startGrowing() { growing_ = true; }
    bool growing() const { return growing_; }
    // Its full size: the scale it was made with, taken at creation.
    const Vector3& originalScale() const { return originalScale_; }

private:
    Vector3 originalScale_{1, 1, 1};
    bool growing_ = false;
    bool alreadyGrown_ = false;
};

} // namespace ob::game

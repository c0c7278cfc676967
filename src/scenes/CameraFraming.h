// Fits the game camera to any screen shape: the point it looks at sits off-centre (the ship on the
// left, the approach lane to its right), and the view keeps its reach to the right edge on wide
// phones and on square-ish desktop windows alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {
class Camera;
}

namespace ob::scenes {

// The off-centre view is a lens shift: the camera's viewport is made larger than the screen so
// that its centre, where the camera looks, falls on `focus`. The vertical field of view follows
// the screen's aspect so that the angle from the focus to the right edge stays the one the
// reference aspect gives, within the vertical limits.
class CameraFraming : public Component {
public:
    // Where the looked-at point appears, as fractions of the screen from the bottom-left.
    Vector2 focus{0.5f, 0.5f};
    // Vertical field of view, degrees, on a screen of the reference aspect.
    float fieldOfView = 50;
    float referenceAspect = 16.f / 9.f;
    float minimumFieldOfView = 30;
    float maximumFieldOfView = 70;
    // Away from its home (an overview of the planet, say) the view slides back to centred,
    // fully so at this distance.
    float centreAtDistance = 60;

    void onCreate() override;
    void onFrame() override;

private:
    void apply();

    Camera* camera_ = nullptr;
    Vector3 home_{0, 0, 0};
};

} // namespace ob::scenes

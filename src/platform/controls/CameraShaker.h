// Camera shake: one-off shakes that rise over their fade-in and die over their fade-out, summed
// and turned into smooth noise. It is applied as a view offset on top of wherever the camera's
// own code puts it, and never touches the transform, so the camera cannot drift.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

#include <vector>

namespace ob {

class Camera;

class CameraShaker : public Component, public SingleInstance<CameraShaker> {
public:
    static constexpr int kMaximumShakes = 16;

    // Offset per unit of shake: world units along the camera's axes, and degrees about them.
    Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
    Vector3 rotationInfluence{1, 1, 1};

    CameraShaker();

    // Adds a shake: its strength `magnitude`, its noise speed `roughness` (higher jitters faster),
    // seconds to reach full strength and seconds to die away. Game time drives it.
    void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // The player's screen-shake switch: while off, new shakes are ignored and running ones end.
    void setAllowed(bool allowed);
    bool allowed() const { return allowed_; }
    int activeShakes() const { return static_cast<int>(shakes_.size()); }
    // The offsets applied this frame.
    Vector3 positionOffset() const { return position_; }
    Vector3 rotationOffset() const { return rotation_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    struct Shake {
        float magnitude = 0;
        float roughness = 0;
        float fadeInTime = 0;
        float fadeOutTime = 0;
        float fade = 0; // 0..1 strength now
        bool fadingOut = false;
        float tick = 0; // position along the noise
        Vector3 seed{0, 0, 0};
    };

    void apply();

    std::vector<Shake> shakes_;
    Camera* camera_ = nullptr;
    Vector3 position_{0, 0, 0};
    Vector3 rotation_{0, 0, 0};
    int shakesStarted_ = 0;
    bool allowed_ = true;
};

} // namespace ob

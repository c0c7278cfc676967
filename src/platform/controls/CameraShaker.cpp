// Shake fading, noise and the view offset handed to the camera.
#include "platform/controls/CameraShaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stb_perlin.h>

namespace ob {

CameraShaker::CameraShaker() {
    shakes_.reserve(kMaximumShakes);
}

void CameraShaker::onCreate() {
    registerInstance(this);
}

void CameraShaker::onStart() {
    camera_ = gameObject().getComponent<Camera>();
    if (!camera_)
        Log::warning("CameraShaker on \"" + gameObject().name() +
                     "\" has no Camera on its object; put it on the camera's object to see shakes.");
}

void CameraShaker::setAllowed(bool allowed) {
    allowed_ = allowed;
    if (allowed_) return;
    shakes_.clear();
    position_ = rotation_ = {0, 0, 0};
    apply();
}

void CameraShaker::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    if (!allowed_) return;
    Shake shake;
    shake.magnitude = magnitude;
    shake.roughness = roughness;
    shake.fadeInTime = std::max(0.f, fadeInTime);
    shake.fadeOutTime = std::max(0.f, fadeOutTime);
    if (shake.fadeInTime == 0) {
        shake.fade = 1;
        shake.fadingOut = true;
    }
    // Each shake reads its own stretch of the noise field, so stacked shakes do not move in step.
    // The stretch comes from a count rather than the game's random source, whose sequence the
    // game's own draws depend on.
    const float n = static_cast<float>(shakesStarted_++);
    shake.tick = std::fmod(n * 97.31f, 1000.f);
    shake.seed = {std::fmod(n * 13.17f + 3.1f, 100.f), std::fmod(n * 29.71f + 41.3f, 100.f),
                  std::fmod(n * 7.93f + 77.7f, 100.f)};
    if (static_cast<int>(shakes_.size()) < kMaximumShakes) {
        shakes_.push_back(shake);
        return;
    }
    // Full: the weakest shake makes room, since it is the least visible.
    auto weakest = std::min_element(shakes_.begin(), shakes_.end(), [](const Shake& a, const Shake& b) {
        return a.magnitude * a.fade < b.magnitude * b.fade;
    });
    *weakest = shake;
}

void CameraShaker::onFrame() {
    const float dt = Time::deltaTime();
    Vector3 sum{0, 0, 0};
    for (Shake& s : shakes_) {
        if (!s.fadingOut) {
            s.fade += dt / s.fadeInTime;
            if (s.fade >= 1) {
                s.fade = 1;
                s.fadingOut = true;
            }
        } else {
            s.fade = s.fadeOutTime > 0 ? s.fade - dt / s.fadeOutTime : 0;
        }
        s.fade = std::clamp(s.fade, 0.f, 1.f);
        // The noise is walked faster for rough shakes, and slows as a shake dies away.
        s.tick += dt * s.roughness * s.fade;
        // A shake at zero strength adds a (signed) zero, which leaves the sum as it is: its noise,
        // the dearest part of a shake, is not worked out.
        const float strength = s.magnitude * s.fade;
        if (strength == 0) continue;
        const Vector3 noise{stb_perlin_noise3(s.tick, s.seed.x, 0, 0, 0, 0),
                            stb_perlin_noise3(s.seed.y, s.tick, 0, 0, 0, 0),
                            stb_perlin_noise3(0, s.seed.z, s.tick, 0, 0, 0)};
        sum += noise * strength;
    }
    shakes_.erase(std::remove_if(shakes_.begin(), shakes_.end(),
                                 [](const Shake& s) { return s.fadingOut && s.fade <= 0; }),
                  shakes_.end());
    if (shakes_.empty()) sum = {0, 0, 0};
    position_ = sum * positionInfluence;
    rotation_ = sum * rotationInfluence;
    apply();
}

void CameraShaker::onDisable() {
    shakes_.clear();
    position_ = rotation_ = {0, 0, 0};
    apply();
}

void CameraShaker::apply() {
    if (camera_) camera_->setViewOffset(position_, rotation_);
}

} // namespace ob

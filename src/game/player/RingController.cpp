#include "game/player/RingController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace ob::game {

namespace {
// A hit adds a draw in this range to the phase, radians.
constexpr float kJoltLow = 0.5f;
constexpr float kJoltHigh = 1.f;
} // namespace

void RingController::onCreate() {
    registerInstance(this);
}

void RingController::onStart() {
    // Looked up once by name; the frame loop writes through the cached ids.
    emissionColorIds_.clear();
    for (MeshRenderer* ring : wiring.ringRenderers)
        emissionColorIds_.push_back(
            ring && ring->sharedMaterial() ? ring->sharedMaterial()->findProperty("_EmissionColor") : -1);
}

void RingController::onFrame() {
    hue_ = std::abs(std::sin(Time::time() * tuning.hueChangeSpeed + tuning.hueOffset + distortion_));
    currentColor_ = math::hsvToRgb(hue_, tuning.saturation, tuning.value);
    const std::size_t count = std::min(wiring.ringRenderers.size(), emissionColorIds_.size());
    for (std::size_t i = 0; i < count; ++i)
        if (wiring.ringRenderers[i] && emissionColorIds_[i] >= 0)
            wiring.ringRenderers[i]->material().setColor(emissionColorIds_[i], currentColor_);
    if (distortion_ > 1) distortion_ -= Time::deltaTime();
}

void RingController::distort() {
    distortion_ += Random::range(kJoltLow, kJoltHigh);
}

} // namespace ob::game

/*
 * Turns a sine of the running time into a hue and writes it to the rings' emission colour each
 * frame. Distort moves the sine's phase by a random step, so the colour jumps, and later frames
 * wind that step back.
 */
#include "game/player/RingController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace ob::game {

void RingController::onCreate() { registerInstance(this); }

void RingController::onStart() {
    // Looked up once by name; the frame loop writes through the cached ids.
    propertyID.clear();
    // A missing ring or material stores -1 to keep both lists index-aligned.
    for (MeshRenderer* ring : ringsRenderer)
        propertyID.push_back(ring && ring->sharedMaterial() ? ring->sharedMaterial()->findProperty("_EmissionColor")
                                                           : -1);
}

void RingController::onFrame() {
    hue = std::abs(std::sin(Time::time() * hueChangeSpeed + hueOffset + distortion));
    currentColor = math::hsvToRgb(hue, saturation, value);
    const std::size_t count = std::min(ringsRenderer.size(), propertyID.size());
    for (std::size_t i = 0; i < count; ++i)
        if (ringsRenderer[i] && propertyID[i] >= 0) ringsRenderer[i]->material().setColor(propertyID[i], currentColor);
    // Falls by one per second: from 1.8 it takes about 0.8 seconds to settle.
    if (distortion > 1) distortion -= Time::deltaTime();
}

void RingController::Distort() { distortion += Random::range(0.5f, 1.f); }

} // namespace ob::game

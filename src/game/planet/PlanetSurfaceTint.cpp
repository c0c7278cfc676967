/*
 * Eases the surface material's progress value toward the planet's, starting from the present value
 * so that a scene opens already tinted; without a planet, surface or property the frames do
 * nothing.
 */
#include "game/planet/PlanetSurfaceTint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/planet/PlanetController.h"

namespace ob::game {

void PlanetSurfaceTint::onStart() {
    planet_ = gameObject().getComponent<PlanetController>();
    if (wiring.surface) progressId_ = wiring.surface->material().findProperty("progress");
    shown_ = planet_ ? planet_->percentProgress() * kFullyGreen : 0;
}

void PlanetSurfaceTint::onFrame() {
    if (!planet_ || !wiring.surface || progressId_ < 0) return;
    const float target = planet_->percentProgress() * kFullyGreen;
    // At 0.02 s a frame this closes 1.5 * 0.02 = 3% of the gap left.
    shown_ = math::lerp(shown_, target, tuning.easing * Time::deltaTime());
    wiring.surface->material().setFloat(progressId_, shown_);
}

} // namespace ob::game

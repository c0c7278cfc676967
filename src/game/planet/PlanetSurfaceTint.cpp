/*
 * Eases shown toward the planet's progress times 8 and writes it to the material's progress
 * property each frame; half progress aims at 4.
 */
#include "game/planet/PlanetSurfaceTint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/planet/PlanetController.h"

namespace ob::game {

void PlanetSurfaceTint::onStart() {
    planet_ = gameObject().getComponent<PlanetController>();
    if (surface) progressId_ = surface->material().findProperty("progress");
    shown = planet_ ? planet_->percentProgress * kFullyGreen : 0;
}

void PlanetSurfaceTint::onFrame() {
    if (!planet_ || !surface || progressId_ < 0) return;
    const float target = planet_->percentProgress * kFullyGreen;
    // At 60 frames per second each step closes 2.5 percent of the gap.
    shown = math::lerp(shown, target, easing * Time::deltaTime());
    surface->material().setFloat(progressId_, shown);
}

} // namespace ob::game

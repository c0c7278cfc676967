/*
 * Checks in each frame whether exactly one life is left and derives the plate's colour and the
 * heart's scale from the answer. The plate goes back to the colour saved in onStart, so a colour
 * set elsewhere later is overwritten.
 */
#include "scenes/LastLifeLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerHearts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ob::scenes {

void LastLifeLook::onStart() {
    if (wiring.plate) normalColor_ = wiring.plate->color;
}

void LastLifeLook::onFrame() {
    warning_ = wiring.hearts && wiring.hearts->lives() == 1;
    if (wiring.plate) wiring.plate->color = warning_ ? tuning.warningColor : normalColor_;
    if (!wiring.heart) return;
    // In real time, so the warning beats on through slow motion and the information panels.
    float growth = 0;
    if (warning_) {
        const float wave =
            std::sin(2 * std::numbers::pi_v<float> * tuning.beatsPerSecond * Time::realtimeSinceStartup());
        const float beat = std::max(0.f, wave);
        // Cutting off the sine's lower half leaves a rest between beats, and squaring softens the
        // start; a growth of 0.22 gives a peak scale of 1.22.
        growth = tuning.beatGrowth * beat * beat;
    }
    wiring.heart->setLocalScale(Vector3(1 + growth, 1 + growth, 1));
}

} // namespace ob::scenes

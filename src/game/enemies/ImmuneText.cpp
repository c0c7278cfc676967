#include "game/enemies/ImmuneText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace ob::game {

namespace {
// Per frame, not per second: the label rises faster at higher frame rates.
constexpr float kRisePerFrame = 10;
} // namespace

void ImmuneText::onFrame() {
    transform().translate({0, kRisePerFrame, 0});
    nextHide_ += Time::deltaTime();
    if (nextHide_ > tuning.hideTime) {
        nextHide_ = 0;
        gameObject().setActive(false);
    }
}

void ImmuneText::onPrepare() {
    if (transform().parent()) return;
    if (GameObject* canvas = scene().findWithTag("canvas")) canvas->transform().reserveChild();
}

} // namespace ob::game

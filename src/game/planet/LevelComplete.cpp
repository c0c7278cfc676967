/*
 * Switches the overlay on before asking for the closing fade, because the overlay disables itself
 * once the opening black has cleared.
 */
#include "game/planet/LevelComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/panels/ImageOverlay.h"

namespace ob::game {

void LevelComplete::onStart() {
    GameObject* overlay = scene().findWithTag("overlayImage");
    imageOverlay_ = overlay ? overlay->getComponent<ImageOverlay>() : nullptr;
    if (!imageOverlay_) return;
    imageOverlay_->setEnabled(true);
    imageOverlay_->startFadeIn();
}

} // namespace ob::game

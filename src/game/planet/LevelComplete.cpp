#include "game/planet/LevelComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/player/ImageOverlay.h"

namespace ob::game {

void LevelComplete::onStart() {
    GameObject* overlay = scene().findWithTag("overlayImage");
    imageOverlay = overlay ? overlay->getComponent<ImageOverlay>() : nullptr;
    if (!imageOverlay) return;
    imageOverlay->setEnabled(true);
    imageOverlay->startFadeIn();
}

} // namespace ob::game

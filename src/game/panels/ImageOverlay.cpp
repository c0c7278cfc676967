#include "game/panels/ImageOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace ob::game {

namespace {
constexpr float kClosingFadeShare = 0.4f;
}

void ImageOverlay::onCreate() {
    image = gameObject().getComponent<Image>();
    // Channels above 1 saturate: this is opaque black.
    if (image) image->color = Color(0, 0, 0, 255);
}

void ImageOverlay::onFrame() {
    // The closing fade wins: the opening one, still running, would switch the overlay off
    // half-way and the menu would never load.
    if (fadeIn) fadeOut = false;
    if (fadeOut) {
        a -= Time::deltaTime() * delaySpeed;
        if (a < 0) {
            fadeOut = false;
            a = 0;
            setEnabled(false);
        }
        if (image) image->color = Color(0, 0, 0, a);
    }
    if (fadeIn) {
        a += Time::deltaTime() * delaySpeed * kClosingFadeShare;
        if (image) image->color = Color(a, a, a, a);
        if (a > 1 && !loaded) {
            loaded = true;
            SceneManager::loadScene("Main Menu");
        }
    }
}

} // namespace ob::game

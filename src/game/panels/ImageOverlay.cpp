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
    image_ = gameObject().getComponent<Image>();
    if (image_) image_->color = Color::black();
}

void ImageOverlay::onFrame() {
    // The closing fade wins: the opening one, still running, would switch the overlay off
    // half-way and the menu would never load.
    if (fadeIn_) fadeOut_ = false;
    if (fadeOut_) {
        opacity_ -= Time::deltaTime() * tuning.delaySpeed;
        if (opacity_ < 0) {
            fadeOut_ = false;
            opacity_ = 0;
            setEnabled(false);
        }
        if (image_) image_->color = Color(0, 0, 0, opacity_);
    }
    if (fadeIn_) {
        opacity_ += Time::deltaTime() * tuning.delaySpeed * kClosingFadeShare;
        if (image_) image_->color = Color(opacity_, opacity_, opacity_, opacity_);
        if (opacity_ > 1 && !loaded_) {
            loaded_ = true;
            SceneManager::loadScene("Main Menu");
        }
    }
}

} // namespace ob::game

#include "pictures/PictureDriver.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/player/PlayerController.h"
#include "pictures/Picture.h"

namespace ob::test {

namespace {

// Frames and moments are compared as the application counts them, with its slack.
constexpr double kSlack = 1e-6;

std::optional<Picture> readFrame(RenderBackend& backend) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (!backend.readPixels(width, height, rgba)) return std::nullopt;
    return Picture::fromBottomUpRgba(width, height, rgba);
}

// Fills the interface into the overlay again and draws the frame as it stands now.
void drawAgain(RenderSystem& renderer, UiSystem& ui) {
    renderer.overlay().clear();
    ui.draw(renderer.overlay());
    renderer.render();
}

} // namespace

PictureDriver::PictureDriver(const PictureScript& script, std::optional<double> pictureAt, bool weighTint)
    : script_(script), drawing_(pictureAt.has_value()), weighTint_(weighTint), pictureAt_(pictureAt) {}

void PictureDriver::render() {
    const double now = simulated_ + Time::unscaledDeltaTime();
    if (!drawing_ || !weighTint_ || tint_.taken || now + kSlack < *pictureAt_) return;
    weighTint();
}

// The frame as drawn, then again with the tint see-through, then once more as it was: the last
// drawing is the one the screenshot keeps.
void PictureDriver::weighTint() {
    tint_.taken = true;
    RenderSystem* renderer = RenderSystem::instance();
    UiSystem* ui = UiSystem::instance();
    const game::PlayerController* ship = game::PlayerController::Instance;
    if (!renderer || !renderer->backend() || !ui || !ship || !ship->wiring.lifeOverlay) return;
    Image& tint = *ship->wiring.lifeOverlay;
    const Color asked = tint.color;
    tint_.asked = asked.a;
    const std::optional<Picture> with = readFrame(*renderer->backend());
    tint.color.a = 0;
    drawAgain(*renderer, *ui);
    const std::optional<Picture> without = readFrame(*renderer->backend());
    tint.color = asked;
    drawAgain(*renderer, *ui);
    const std::optional<Picture> again = readFrame(*renderer->backend());
    if (!with || !without || !again) return;
    tint_.seen = measureOverlayOpacity(*with, *without, kTintCeiling + kTintSlack);
    tint_.redrawnAlike = with->compare(*again, 0).differing == 0;
}

void PictureDriver::frameEnd() {
    simulated_ += Time::unscaledDeltaTime();
    // A tap is a key held for one frame, seen by the next frame's interface as a press.
    if (heldKey_ != Key::Unknown) {
        Input::setKey(heldKey_, false);
        heldKey_ = Key::Unknown;
    } else if (nextTap_ < script_.taps.size() && simulated_ + kSlack >= script_.taps[nextTap_].seconds) {
        heldKey_ = script_.taps[nextTap_++].key;
        Input::setKey(heldKey_, true);
    }
    Engine* engine = Engine::current();
    const Scene* scene = engine ? engine->activeScene() : nullptr;
    if (!momentAt_ && scene && script_.moment(*scene)) momentAt_ = simulated_;
    if (!drawing_ && momentAt_ && !pictureAt_ && simulated_ + kSlack >= *momentAt_ + script_.after) {
        pictureAt_ = simulated_;
        engine->requestQuit();
    }
}

} // namespace ob::test

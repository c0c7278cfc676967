// The padlock badge that follows a locked menu planet, and the moment it opens.
#include "game/menus/PlanetLockMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/menus/DummyPlanet.h"

#include <algorithm>

namespace ob::game {

namespace {
// A quick swell as the padlock opens (its size gains 1.5 a second for 0.2 s), then a slow one while
// it fades (0.375 a second).
constexpr float kQuickSwellSeconds = 0.2f;
constexpr float kQuickSwellRate = 1.5f;
// Where the quick swell ends: 1 + 1.5 * 0.2 = 1.3. It must change with the two constants above, or
// the badge's size jumps at 0.2 s.
constexpr float kSwellAfterQuick = 1.3f;
constexpr float kSlowSwellRate = 0.375f;
// Reference units between the badge's top and the caption's bottom.
constexpr float kCaptionGap = 8;

float swellAt(float t) {
    return t < kQuickSwellSeconds ? 1 + kQuickSwellRate * t
                                  : kSwellAfterQuick + kSlowSwellRate * (t - kQuickSwellSeconds);
}
} // namespace

void PlanetLockMark::onStart() {
    camera_ = Camera::main();
    graphics_.clear();
    colors_.clear();
    if (wiring.badge) wiring.badge->getComponentsInChildren<Graphic>(graphics_, true);
    // Kept in the same order as graphics_, so fade can pair them by index and scale the original
    // alpha, not one it has already dimmed.
    for (const Graphic* graphic : graphics_)
        colors_.push_back(graphic->color);
    show(false, false);
}

// The planet has read its lock by the first frame; real time, as the menu never slows.
void PlanetLockMark::onFrame() {
    if (!wiring.planet) return;
    switch (stage_) {
    case Stage::Waiting:
        // A planet already unlocked at this first look goes straight to Gone, so the opening plays
        // only for one that was seen locked here before.
        stage_ = wiring.planet->unlocked() ? Stage::Gone : Stage::Locked;
        break;
    case Stage::Locked:
        if (!wiring.planet->unlocked()) break;
        stage_ = Stage::Opening;
        openedFor_ = 0;
        if (wiring.icon && wiring.openIcon) wiring.icon->sprite = wiring.openIcon;
        break;
    case Stage::Opening:
        // Counts on even while the planet is off the screen, so a planet that comes back late
        // joins the moment partway or finds it over.
        openedFor_ += Time::unscaledDeltaTime();
        if (openedFor_ > kOpenSeconds + kCaptionSeconds) stage_ = Stage::Gone;
        break;
    case Stage::Gone:
        break;
    }
    // A z above 0 means the planet lies in front of the camera; x and y alone would not tell.
    const bool onScreen = wiring.planet->gameObject().activeInHierarchy() && camera_ &&
                          camera_->worldToScreenPoint(wiring.planet->transform().position()).z > 0;
    const bool opening = stage_ == Stage::Opening;
    show(onScreen && (stage_ == Stage::Locked || (opening && openedFor_ < kOpenSeconds)),
         onScreen && opening);
    // Past this line camera_ is set, which follow relies on without a check of its own.
    if (!onScreen || !(stage_ == Stage::Locked || opening)) return;
    follow(opening ? swellAt(openedFor_) : 1);
    if (opening) fade(1 - std::clamp(openedFor_ / kOpenSeconds, 0.f, 1.f));
}

void PlanetLockMark::follow(float swell) {
    const Vector3 centre = wiring.planet->transform().position();
    const float radius = wiring.planet->transform().lossyScale().x * tuning.planetRadius;
    Vector3 screen = camera_->worldToScreenPoint(centre);
    // One radius to the camera's right of the centre, so the distance between the two points on
    // the screen is half the planet's width, however the camera is turned.
    const Vector3 edge = camera_->worldToScreenPoint(centre + camera_->transform().right() * radius);
    const float width = 2 * glm::length(Vector2(edge.x - screen.x, edge.y - screen.y));
    screen.z = 0;
    transform().setPosition(screen);
    const UiRect* rect = wiring.badge ? wiring.badge->getComponent<UiRect>() : nullptr;
    const float parentScale = transform().lossyScale().x;
    if (!rect || rect->size.x <= 0 || parentScale <= 0) return;
    // For a planet 200 wide on the screen, a rect 100 wide and a parent scale of 2, this gives
    // 0.42 * 200 / (100 * 2) = 0.42 before the swell.
    const float scale = kBadgeShare * width / (rect->size.x * parentScale) * swell;
    wiring.badge->transform().setLocalScale(Vector3(scale));
    // Works from the swollen scale, so the caption rises as the badge grows, and goes on rising
    // after the badge is hidden.
    if (UiRect* above = wiring.caption ? wiring.caption->getComponent<UiRect>() : nullptr)
        above->setAnchoredPosition({0, rect->size.y * scale * 0.5f + above->size.y * 0.5f + kCaptionGap});
}

void PlanetLockMark::fade(float opacity) {
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        Color c = colors_[i];
        c.a *= opacity;
        graphics_[i]->color = c;
    }
}

void PlanetLockMark::show(bool badgeShown, bool captionShown) {
    if (wiring.badge && wiring.badge->activeSelf() != badgeShown) wiring.badge->setActive(badgeShown);
    if (wiring.caption && wiring.caption->activeSelf() != captionShown)
        wiring.caption->setActive(captionShown);
}

} // namespace ob::game

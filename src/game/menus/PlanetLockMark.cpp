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
// A quick swell as the padlock opens, then a slow one while it fades.
float swellAt(float t) {
    return t < 0.2f ? 1 + 1.5f * t : 1.3f + 0.375f * (t - 0.2f);
}
} // namespace

void PlanetLockMark::onStart() {
    camera_ = Camera::main();
    graphics_.clear();
    colors_.clear();
    if (badge) badge->getComponentsInChildren<Graphic>(graphics_, true);
    for (const Graphic* graphic : graphics_)
        colors_.push_back(graphic->color);
    show(false, false);
}

// The planet has read its lock by the first frame; real time, as the menu never slows.
void PlanetLockMark::onFrame() {
    if (!planet) return;
    switch (stage_) {
    case Stage::Waiting:
        stage_ = planet->Unlocked ? Stage::Gone : Stage::Locked;
        break;
    case Stage::Locked:
        if (!planet->Unlocked) break;
        stage_ = Stage::Opening;
        openedFor_ = 0;
        if (icon && openIcon) icon->sprite = openIcon;
        break;
    case Stage::Opening:
        openedFor_ += Time::unscaledDeltaTime();
        if (openedFor_ > kOpenSeconds + kCaptionSeconds) stage_ = Stage::Gone;
        break;
    case Stage::Gone:
        break;
    }
    const bool onScreen = planet->gameObject().activeInHierarchy() && camera_ &&
                          camera_->worldToScreenPoint(planet->transform().position()).z > 0;
    const bool opening = stage_ == Stage::Opening;
    show(onScreen && (stage_ == Stage::Locked || (opening && openedFor_ < kOpenSeconds)),
         onScreen && opening);
    if (!onScreen || !(stage_ == Stage::Locked || opening)) return;
    follow(opening ? swellAt(openedFor_) : 1);
    if (opening) fade(1 - std::clamp(openedFor_ / kOpenSeconds, 0.f, 1.f));
}

void PlanetLockMark::follow(float swell) {
    const Vector3 centre = planet->transform().position();
    const float radius = planet->transform().lossyScale().x * planetRadius;
    Vector3 screen = camera_->worldToScreenPoint(centre);
    const Vector3 edge = camera_->worldToScreenPoint(centre + camera_->transform().right() * radius);
    const float width = 2 * glm::length(Vector2(edge.x - screen.x, edge.y - screen.y));
    screen.z = 0;
    transform().setPosition(screen);
    const UiRect* rect = badge ? badge->getComponent<UiRect>() : nullptr;
    const float parentScale = transform().lossyScale().x;
    if (!rect || rect->size.x <= 0 || parentScale <= 0) return;
    const float scale = kBadgeShare * width / (rect->size.x * parentScale) * swell;
    badge->transform().setLocalScale(Vector3(scale));
    if (UiRect* above = caption ? caption->getComponent<UiRect>() : nullptr)
        above->setAnchoredPosition({0, rect->size.y * scale * 0.5f + above->size.y * 0.5f + 8});
}

void PlanetLockMark::fade(float opacity) {
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        Color c = colors_[i];
        c.a *= opacity;
        graphics_[i]->color = c;
    }
}

void PlanetLockMark::show(bool badgeShown, bool captionShown) {
    if (badge && badge->activeSelf() != badgeShown) badge->setActive(badgeShown);
    if (caption && caption->activeSelf() != captionShown) caption->setActive(captionShown);
}

} // namespace ob::game

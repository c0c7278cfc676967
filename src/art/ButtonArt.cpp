// The capsule face and rim of the buttons, drawn with signed distances at every proportion asked.
#include "art/ButtonArt.h"

#include "art/MadeOnce.h"
#include "art/SignedDistance.h"
#include "art/SpriteCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace ob::art {

namespace {

using SD = SignedDistance;

constexpr Color kWhite{1, 1, 1, 1};
constexpr float kMinimumAspect = 1;
constexpr float kMaximumAspect = 8;

float clampedAspect(float aspect) {
    return std::clamp(aspect, kMinimumAspect, kMaximumAspect);
}

int widthFor(float aspect) {
    return static_cast<int>(std::lround(ButtonArt::kHeight * clampedAspect(aspect)));
}

// The capsule inset by `inset` shape units from the canvas edge (a pixel and a half keeps the
// antialiased edge inside the texture).
float capsule(const Vector2& p, float aspect, float inset) {
    const float halfHeight = 1 - inset;
    return SD::box(p, {0, 0}, {aspect - inset, halfHeight}, halfHeight);
}

int key(float value, float steps) {
    return static_cast<int>(std::lround(value * steps));
}

} // namespace

std::shared_ptr<Texture> ButtonArt::buildFace(float aspect) {
    SpriteCanvas c(widthFor(aspect), kHeight);
    const float inset = c.pixel() * 1.5f;
    const float a = c.aspect();
    c.fill([a, inset](const Vector2& p) { return capsule(p, a, inset); }, kWhite);
    return c.toTexture();
}

std::shared_ptr<Texture> ButtonArt::buildRim(float aspect, float rimShare) {
    SpriteCanvas c(widthFor(aspect), kHeight);
    const float inset = c.pixel() * 1.5f;
    // At least a pixel and a half wide, so a thin rim still draws as a line.
    const float width = std::max(2 * std::clamp(rimShare, 0.f, 0.5f), c.pixel() * 1.5f);
    const float a = c.aspect();
    c.fill([a, inset,
            width](const Vector2& p) { return SD::cut(capsule(p, a, inset), capsule(p, a, inset + width)); },
           kWhite);
    return c.toTexture();
}

std::shared_ptr<const Sprite> ButtonArt::face(float aspect) {
    static std::map<int, std::shared_ptr<const Sprite>> made;
    auto& slot = made[key(clampedAspect(aspect), 100)];
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(buildFace(aspect)));
    return slot;
}

std::shared_ptr<const Sprite> ButtonArt::rim(float aspect, float rimShare) {
    static std::map<std::pair<int, int>, std::shared_ptr<const Sprite>> made;
    auto& slot = made[{key(clampedAspect(aspect), 100), key(rimShare, 1000)}];
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(buildRim(aspect, rimShare)));
    return slot;
}

} // namespace ob::art

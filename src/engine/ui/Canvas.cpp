// Canvas scaling from the reference resolution and the placement of its root on the screen.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace ob {

namespace {
// Keeps a list of the existing canvases and fits root canvases to the screen. The constructor and
// destructor add and remove the object's own pointer; the list owns nothing. scaleFactor() reduces
// the screen size to one uniform scale, on which size(), safeInsets() and placeRoot() all rest, so
// measures in reference pixels agree with the placed transform.
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

Canvas::Canvas() {
    addRole(InterfaceCanvasRole);
    registry().push_back(this);
}

Canvas::~Canvas() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Canvas*>& Canvas::all() {
    return registry();
}

// At 2560x720 against 1280x720 the logs are 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
// Raising each size to at least 1 keeps the divisions and logarithms finite.
float Canvas::scaleFactor() const {
    const float width = static_cast<float>(std::max(1, Screen::width()));
    const float height = static_cast<float>(std::max(1, Screen::height()));
    const float referenceWidth = std::max(1.f, referenceResolution.x);
    const float referenceHeight = std::max(1.f, referenceResolution.y);
    const float logWidth = std::log2(width / referenceWidth);
    const float logHeight = std::log2(height / referenceHeight);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

void Canvas::safeInsets(Vector2& insetMin, Vector2& insetMax) const {
    const Screen::Insets pixels = Screen::safeAreaInsets();
    const float scale = scaleFactor();
    insetMin = Vector2{pixels.left, pixels.bottom} / scale;
    insetMax = Vector2{pixels.right, pixels.top} / scale;
}

bool Canvas::isRoot() const {
    // Starts at the parent, so a canvas does not count itself, and climbs to the top because the
    // outer canvas may be several levels up.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().componentWithRole(InterfaceCanvasRole)) return false;
    return true;
}

void Canvas::placeRoot() {
    if (!isRoot()) return;
    Transform& t = transform();
    const float scale = scaleFactor();
    Vector3 parentScale{1, 1, 1};
    if (const Transform* parent = t.parent()) parentScale = parent->lossyScale();
    auto safe = [](float s) { return std::abs(s) < 1e-6f ? 1.f : s; };
    // Dividing by the parent's scale cancels it: a scale of 1.5 under a parent scaled by 2 is set
    // as 0.75. A parent axis near zero counts as 1, which avoids a division by zero.
    t.setLocalScale({scale / safe(parentScale.x), scale / safe(parentScale.y), 1 / safe(parentScale.z)});
    t.setRotation(math::identity());
    t.setPosition(
        {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0});
}

void Canvas::onCreate() {
    placeRoot();
}
void Canvas::onEnable() {
    placeRoot();
}

} // namespace ob

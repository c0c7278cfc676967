// Anchor points, sizes and the conversions between an element's units and screen pixels.
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace ob {

// Works out where an element sits in its parent and converts between its units and screen pixels.
// The Transform holds the placement; what is remembered here is the anchor point the local
// position was measured from, and layout shifts the position by however far that point has moved.
// Under a parent not tracked yet, measuring starts afresh without a move. Sizes come from
// climbing: rectSize asks parentFrame, which asks the parent's rectSize, until a root canvas or an
// object without a rectangle ends the climb.
void UiRect::parentFrame(const Transform* parent, Vector2& frameSize, Vector2& pivotPoint) {
    frameSize = {0, 0};
    pivotPoint = {0.5f, 0.5f};
    if (!parent) return;
    GameObject& object = parent->gameObject();
    // The root canvas is tested first, so its size wins over a UiRect on the same object, and the
    // pivot stays at the centre.
    if (const auto* canvas = static_cast<const Canvas*>(object.componentWithRole(Component::InterfaceCanvasRole));
        canvas && canvas->isRoot()) {
        frameSize = canvas->size();
    } else if (const auto* rect = static_cast<const UiRect*>(object.componentWithRole(Component::InterfaceRectRole))) {
        frameSize = rect->rectSize();
        pivotPoint = rect->pivot;
    }
}

Vector2 UiRect::referenceIn(const Vector2& parentSize, const Vector2& parentPivot) const {
    // The parent's units start at its pivot. For a parent 800 wide with a centred pivot, anchors 0
    // and 1 span -400 to 400, and an own pivot of 0.25 puts the reference at -200.
    const Vector2 parentMin = -parentPivot * parentSize;
    const Vector2 low = parentMin + anchorMin * parentSize;
    const Vector2 high = parentMin + anchorMax * parentSize;
    return low + (high - low) * pivot;
}

Vector2 UiRect::currentReference() const {
    Vector2 parentSize, parentPivot;
    parentFrame(transform().parent(), parentSize, parentPivot);
    return referenceIn(parentSize, parentPivot);
}

void UiRect::track(const Vector2& reference) const {
    reference_ = reference;
    trackedParent_ = transform().parent();
    tracked_ = true;
}

void UiRect::layout(const Vector2& parentSize, const Vector2& parentPivot) {
    const Vector2 reference = referenceIn(parentSize, parentPivot);
    // An older reference would be in another parent's units, so its difference from the new one
    // would mean nothing.
    if (!trackedUnder(transform().parent())) {
        track(reference);
        return;
    }
    if (reference == reference_) return;
    Transform& t = transform();
    Vector3 local = t.localPosition();
    // Adds the difference instead of assigning, which keeps positions set by game code: when the
    // reference goes from 400 to 500, an element at 410 moves to 510.
    local.x += reference.x - reference_.x;
    local.y += reference.y - reference_.y;
    t.setLocalPosition(local);
    reference_ = reference;
}

void UiRect::onCreate() {
    if (!trackedUnder(transform().parent())) track(currentReference());
}

Vector2 UiRect::anchoredPosition() const {
    // Once tracked, the stored reference is used even if the anchors have changed since, because
    // the local position has not been shifted yet.
    if (!trackedUnder(transform().parent())) track(currentReference());
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - reference_;
}

void UiRect::setAnchoredPosition(const Vector2& offset) {
    // Measured from the anchors as they are now, so the next layout finds nothing to shift unless
    // they move again.
    track(currentReference());
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    t.setLocalPosition({reference_.x + offset.x, reference_.y + offset.y, local.z});
}

void UiRect::setAnchors(const Vector2& anchor, const Vector2& pivotPoint, const Vector2& elementSize,
                        const Vector2& offset) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    size = elementSize;
    // Comes last because it reads the anchors and pivot set above.
    setAnchoredPosition(offset);
}

void UiRect::stretch(const Vector2& marginMin, const Vector2& marginMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 200 wide, margins of 10 and 30 give a size of -40, so a width of 160, and an
    // offset of -10: the element spans -90 to 70.
    size = -(marginMin + marginMax);
    setAnchoredPosition((marginMin - marginMax) * 0.5f);
}

Vector2 UiRect::rectSize() const {
    Vector2 parentSize, parentPivot;
    parentFrame(transform().parent(), parentSize, parentPivot);
    return rectSizeIn(parentSize);
}

Rect UiRect::localRect() const {
    const Vector2 s = rectSize();
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect UiRect::screenRect() const {
    const Rect r = localRect();
    const Matrix4 world = transform().localToWorldMatrix();
    // Starts inside out so that the first corner replaces both bounds.
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (const Vector2& c : corners) {
        const Vector4 p = world * Vector4(c.x, c.y, 0, 1);
        low = glm::min(low, Vector2(p.x, p.y));
        high = glm::max(high, Vector2(p.x, p.y));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 UiRect::screenCenter() const {
    const Rect r = localRect();
    const Vector4 p = transform().localToWorldMatrix() * Vector4(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0, 1);
    return {p.x, p.y};
}

Vector2 UiRect::screenToLocal(const Vector2& screenPoint) const {
    // Through the 2D part of the placement only: interface elements lie in the screen plane.
    const Matrix4 world = transform().localToWorldMatrix();
    const glm::mat2 linear{Vector2(world[0]), Vector2(world[1])};
    const float det = glm::determinant(linear);
    // A scale of zero has no inverse; the result is then the pivot.
    if (std::abs(det) < 1e-12f) return {0, 0};
    return glm::inverse(linear) * (screenPoint - Vector2(world[3]));
}

} // namespace ob

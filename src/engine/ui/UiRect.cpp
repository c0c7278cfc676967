// Anchor points, sizes and the conversions between an element's units and screen pixels.
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace ob {

// Works out sizes and anchor points from the parent's frame and shifts the Transform when an
// anchor point moves. parentFrame climbs through rectangles until it meets a root canvas, a plain
// object or the top, then builds the frames back down through childFrame; layout is handed its
// frame instead. reference_ holds the anchor point the local position was last measured from and
// counts only while the parent is still the tracked one. Moving by the change in that point keeps
// the element's offset, including one set directly on the Transform.
UiFrame UiRect::parentFrame(const Transform* parent) {
    UiFrame frame;
    if (!parent) return frame;
    GameObject& object = parent->gameObject();
    if (const auto* canvas =
            static_cast<const Canvas*>(object.componentWithRole(Component::InterfaceCanvasRole));
        canvas && canvas->isRoot()) {
        frame.size = canvas->size();
        canvas->safeInsets(frame.insetMin, frame.insetMax);
    } else if (const auto* rect =
                   static_cast<const UiRect*>(object.componentWithRole(Component::InterfaceRectRole))) {
        frame = rect->childFrame(parentFrame(parent->parent()));
    }
    return frame;
}

Vector2 UiRect::referenceIn(const UiFrame& parent) const {
    // The parent's pivot is the origin of its units: a width of 200 with pivot 0.5 puts the left
    // edge at -100.
    const Vector2 parentMin = -parent.pivot * parent.size;
    Vector2 low = parentMin + anchorMin * parent.size;
    Vector2 high = parentMin + anchorMax * parent.size;
    // Pinned to a point along an axis: that point of the parent's safe part.
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] != anchorMax[axis]) continue;
        const float safeSize = parent.size[axis] - parent.insetMin[axis] - parent.insetMax[axis];
        // With a parent 1000 wide, pivot 0.5 and a left inset of 50, anchor 0 lands at -450 and
        // anchor 1 at -500 + 50 + 950 = 500.
        low[axis] = high[axis] = parentMin[axis] + parent.insetMin[axis] + anchorMin[axis] * safeSize;
    }
    // On a pinned axis low equals high and the pivot drops out; on a stretched axis the reference
    // lies at the pivot's fraction of the anchor span.
    return low + (high - low) * pivot;
}

UiFrame UiRect::childFrame(const UiFrame& parent) const {
    UiFrame frame;
    frame.size = rectSizeIn(parent.size);
    frame.pivot = pivot;
    const Transform& t = transform();
    const Vector3 local = t.localPosition();
    const Vector3 scale = t.localScale();
    const Vector2 parentMin = -parent.pivot * parent.size;
    for (int axis = 0; axis < 2; ++axis) {
        // The absolute value keeps extents positive for a mirrored element, and a scale near zero
        // counts as 1 so the divisions below stay finite.
        const float units = std::abs(scale[axis]) > 1e-6f ? std::abs(scale[axis]) : 1.f;
        const float extent = frame.size[axis] * units;
        const float low = local[axis] - pivot[axis] * extent;
        const float high = low + extent;
        // How far the parent's inset edges reach into this rectangle, in its own units. Only the
        // screen's insets count: an edge of the parent without one sets no bound.
        const float safeLow = parentMin[axis] + parent.insetMin[axis];
        const float safeHigh = parentMin[axis] + parent.size[axis] - parent.insetMax[axis];
        // If the safe area starts at -450 and this element's low edge is at -480 with scale 2, the
        // inset is 30 / 2 = 15 of its own units. The clamp gives 0 for an edge already inside the
        // safe area.
        if (parent.insetMin[axis] > 0) frame.insetMin[axis] = std::clamp(safeLow - low, 0.f, extent) / units;
        if (parent.insetMax[axis] > 0)
            frame.insetMax[axis] = std::clamp(high - safeHigh, 0.f, extent) / units;
    }
    return frame;
}

Vector2 UiRect::currentReference() const {
    return referenceIn(parentFrame(transform().parent()));
}

// Const, with mutable fields behind it, because the getter anchoredPosition may have to start
// tracking.
void UiRect::track(const Vector2& reference) const {
    reference_ = reference;
    trackedParent_ = transform().parent();
    tracked_ = true;
}

void UiRect::layout(const UiFrame& parent) {
    const Vector2 reference = referenceIn(parent);
    // The stored reference belongs to another parent's units or was never set, so a difference
    // from it would make the element jump.
    if (!trackedUnder(transform().parent())) {
        track(reference);
        return;
    }
    if (reference == reference_) return;
    Transform& t = transform();
    Vector3 local = t.localPosition();
    // If the anchor point goes from 500 to 640, a local x of 480 becomes 620 and the offset stays
    // -20.
    local.x += reference.x - reference_.x;
    local.y += reference.y - reference_.y;
    t.setLocalPosition(local);
    reference_ = reference;
}

void UiRect::onCreate() {
    if (!trackedUnder(transform().parent())) track(currentReference());
}

Vector2 UiRect::anchoredPosition() const {
    if (!trackedUnder(transform().parent())) track(currentReference());
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - reference_;
}

void UiRect::setAnchoredPosition(const Vector2& offset) {
    // Measured afresh, since the anchors or pivot may have changed since the last layout, as they
    // do in setAnchors and stretch.
    track(currentReference());
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    t.setLocalPosition({reference_.x + offset.x, reference_.y + offset.y, local.z});
}

void UiRect::setAnchors(const Vector2& anchor, const Vector2& pivotPoint, const Vector2& elementSize,
                        const Vector2& offset) {
    // These fields must be set before setAnchoredPosition, which computes the new reference from
    // them.
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    size = elementSize;
    setAnchoredPosition(offset);
}

void UiRect::stretch(const Vector2& marginMin, const Vector2& marginMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Left margin 10 and right margin 30 give size -40 and offset -10: in a parent spanning -100
    // to 100 the element covers -90 to 70.
    size = -(marginMin + marginMax);
    setAnchoredPosition((marginMin - marginMax) * 0.5f);
}

Vector2 UiRect::rectSize() const {
    return rectSizeIn(parentFrame(transform().parent()).size);
}

Rect UiRect::localRect() const {
    const Vector2 s = rectSize();
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect UiRect::screenRect() const {
    const Rect r = localRect();
    const Matrix4 world = transform().localToWorldMatrix();
    // Starts inside out, so the first corner replaces both bounds.
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (const Vector2& c : corners) {
        const Vector4 p = world * Vector4(c.x, c.y, 0, 1);
        low = glm::min(low, Vector2(p.x, p.y));
        high = glm::max(high, Vector2(p.x, p.y));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 UiRect::screenCenter() const {
    const Rect r = localRect();
    const Vector4 p =
        transform().localToWorldMatrix() * Vector4(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0, 1);
    return {p.x, p.y};
}

Vector2 UiRect::screenToLocal(const Vector2& screenPoint) const {
    // Through the 2D part of the placement only: interface elements lie in the screen plane.
    const Matrix4 world = transform().localToWorldMatrix();
    const glm::mat2 linear{Vector2(world[0]), Vector2(world[1])};
    const float det = glm::determinant(linear);
    // An element scaled to nothing has no inverse; its own pivot is returned.
    if (std::abs(det) < 1e-12f) return {0, 0};
    return glm::inverse(linear) * (screenPoint - Vector2(world[3]));
}

} // namespace ob

// The rectangle of an interface element: where it is anchored in its parent, its pivot and size.
// The object's Transform stays the source of its placement: its position is the pivot in screen
// pixels and its local position is in the parent's units, and game code may set either at any
// time. The interface only shifts the local position when the anchor point moves (screen resize,
// anchor change), so each element keeps its offset from its anchor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {

class UiRect : public Component {
public:
    // Size of elements without a UiRect, and of new ones.
    static constexpr float kDefaultSize = 100;

    UiRect() { addRole(InterfaceRectRole); }

    // Fractions of the parent's rectangle, (0, 0) bottom-left to (1, 1) top-right. Equal anchors
    // pin the element to one point; apart, the element stretches with the parent.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle its position refers to, (0, 0) bottom-left.
    Vector2 pivot{0.5f, 0.5f};
    // Size in the element's units, added to the span of the anchors (the whole size when the
    // anchors meet, a margin when they stretch).
    Vector2 size{kDefaultSize, kDefaultSize};

    // Pins the element to one point of its parent with this pivot, size and offset.
    void setAnchors(const Vector2& anchor, const Vector2& pivotPoint, const Vector2& elementSize,
                    const Vector2& offset);
    // Fills the parent, less the margins (left, bottom) and (right, top).
    void stretch(const Vector2& marginMin = {0, 0}, const Vector2& marginMax = {0, 0});

    // Offset of the pivot from the anchor point, in the parent's units.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& offset);

    // The rectangle's size now, from the parent's size and the anchors.
    Vector2 rectSize() const;
    // The rectangle in the element's own units, relative to its pivot.
    Rect localRect() const;
    // Screen-pixel bounds of the rectangle (axis-aligned around a rotated element).
    Rect screenRect() const;
    // The screen point at the rectangle's centre.
    Vector2 screenCenter() const;
    // A screen pixel in the element's own units, relative to its pivot.
    Vector2 screenToLocal(const Vector2& screenPoint) const;

    // Size and pivot of a parent transform for its children: a UiRect's rectangle, a root
    // canvas's screen, otherwise a point.
    static void parentFrame(const Transform* parent, Vector2& size, Vector2& pivotPoint);

    // Moves the element when its anchor point has moved since the last layout. The interface
    // calls this top-down with the parent's frame.
    void layout(const Vector2& parentSize, const Vector2& parentPivot);
    Vector2 rectSizeIn(const Vector2& parentSize) const { return (anchorMax - anchorMin) * parentSize + size; }

    void onCreate() override;

private:
    Vector2 referenceIn(const Vector2& parentSize, const Vector2& parentPivot) const;
    Vector2 currentReference() const;

    // Starts measuring from the current anchor point without moving the element: at creation,
    // and after a change of parent (whose local position is already in the new parent's units).
    void track(const Vector2& reference) const;
    bool trackedUnder(const Transform* parent) const { return tracked_ && parent == trackedParent_; }

    // The anchor point the local position is currently measured from, under that parent.
    mutable Vector2 reference_{0, 0};
    mutable const Transform* trackedParent_ = nullptr;
    mutable bool tracked_ = false;
};

} // namespace ob

// The rectangle of an interface element: where it is anchored in its parent, its pivot and size.
// The object's Transform stays the source of its placement: its position is the pivot in screen
// pixels and its local position is in the parent's units, and game code may set either at any
// time. The interface only shifts the local position when the anchor point moves (screen resize,
// anchor change, new safe-area insets), so each element keeps its offset from its anchor.
//
// The screen's safe area (out of reach of notches and rounded corners) is part of the frame a
// parent gives its children: an element pinned to a point along an axis is pinned within the safe
// part of its parent, so whatever sits at an edge moves inside it; an element that stretches along
// an axis still covers all of it (a backdrop reaches under the notch), and passes the insets that
// fall within it on to its own children.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {

// Where an element and everything under it are drawn. Most elements are the interface itself; one
// that marks a place in the 3D scene (a bar over an enemy, a label at a hit) is drawn as part of
// the scene, under the interface of every canvas, wherever it sits in the hierarchy.
enum class UiLayer { Interface, World };

// The rectangle an element's children are placed in, in its own units: its size, its pivot, and
// how far the safe area's edges lie inside its edges (all zero away from the screen's insets).
struct UiFrame {
    Vector2 size{0, 0};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 insetMin{0, 0}; // from the left and bottom edges
    Vector2 insetMax{0, 0}; // from the right and top edges
};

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
    UiLayer layer = UiLayer::Interface;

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

    // The frame a parent transform gives its children: a UiRect's rectangle, a root canvas's
    // screen, otherwise a point.
    static UiFrame parentFrame(const Transform* parent);

    // Moves the element when its anchor point has moved since the last layout. The interface
    // calls this top-down with the parent's frame.
    void layout(const UiFrame& parent);
    Vector2 rectSizeIn(const Vector2& parentSize) const {
        return (anchorMax - anchorMin) * parentSize + size;
    }
    // The frame this element gives its children, where it lies now in its parent's frame.
    UiFrame childFrame(const UiFrame& parent) const;

    void onCreate() override;

private:
    Vector2 referenceIn(const UiFrame& parent) const;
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

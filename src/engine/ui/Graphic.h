// The base of everything an interface draws (images, text). It carries the colour and whether the
// element catches pointers; the interface hands it its placement when it is time to draw.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob {

class DrawList2D;

// Where a graphic lands this frame: its rectangle in its own units (relative to the pivot) and
// the matrix from those units to screen pixels.
struct GraphicPlacement {
    Rect rect;
    Matrix4 toScreen{1};

    Vector2 screenPoint(const Vector2& local) const {
        const Vector4 p = toScreen * Vector4(local.x, local.y, 0, 1);
        return {p.x, p.y};
    }
};

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether pointers can hit it; a graphic that is hit blocks what lies below it.
    bool raycastTarget = true;

    // A multiplier on top of the colour that widgets use for their states (a pressed button
    // darkens); game code keeps using `color`.
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }

    // Appends this graphic's triangles in screen pixels.
    virtual void draw(DrawList2D& list, const GraphicPlacement& placement) = 0;

protected:
    Graphic() { addRole(InterfaceGraphicRole); }
    Color finalColor(const Color& base) const {
        return {base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a};
    }

private:
    Color tint_ = Color::white();
};

} // namespace ob

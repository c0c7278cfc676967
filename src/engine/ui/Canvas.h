// The root of a screen-space interface. It keeps its object centred on the screen and scaled from
// the reference resolution, so that children anchored to corners stay in the corners at any
// window size, inside the screen's safe area, and local positions under it are in reference pixels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ob {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1280, 720};
    // 0 follows the width, 1 the height; between, the scale is blended on a log scale, so a
    // screen twice as wide and half as high keeps scale 1 at 0.5.
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn later, on top, and are hit first.
    int sortOrder = 0;
    // A modal canvas (a full-screen card over the game) takes every key while it is shown: key
    // bindings on canvases below it press nothing, and a key held down meanwhile stays without
    // effect below until it is let go. Pointers are stopped by its own full-screen target.
    bool modal = false;

    Canvas();
    ~Canvas() override;

    // Screen pixels per reference pixel for the current screen size.
    float scaleFactor() const;
    // The screen's size in reference pixels.
    Vector2 size() const;
    // The screen's safe-area insets in reference pixels: left and bottom, right and top.
    void safeInsets(Vector2& insetMin, Vector2& insetMax) const;
    // Centres and scales the canvas object for the current screen size; the interface calls it
    // every frame, and at creation so that placements made at start already see it.
    void placeRoot();
    // True for a canvas with no canvas above it; nested canvases are laid out as plain elements.
    bool isRoot() const;

    // Every canvas that exists, enabled or not.
    static const std::vector<Canvas*>& all();

    void onCreate() override;
    void onEnable() override;
};

} // namespace ob

/*
 * Sizes and centres an element against the outermost canvas above it. place() does all the work,
 * on enabling and again each frame, dividing by the parent's world scale so that scaling higher up
 * cancels out.
 */
#include "scenes/FitToScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ob::scenes {

namespace {
const Canvas* rootCanvasOf(const Transform& t) {
    const Canvas* found = nullptr;
    for (const Transform* at = &t; at; at = at->parent())
        if (const Canvas* canvas = at->gameObject().getComponent<Canvas>()) found = canvas;
    return found;
}
float safe(float scale) {
    return std::abs(scale) < 1e-6f ? 1.f : scale;
}
} // namespace

void FitToScreen::onEnable() {
    place();
}

// Every frame: the screen may have turned or been resized since the last one.
void FitToScreen::onFrame() {
    place();
}

void FitToScreen::place() {
    const Canvas* canvas = rootCanvasOf(transform());
    if (!canvas || size.x <= 0 || size.y <= 0) return;
    const Vector2 room = canvas->size() - Vector2(2 * margin + clearOfRight, 2 * margin);
    // Room of 400 for a size of 500 gives 0.8; the cap of 1 never enlarges, and the floor keeps
    // the scale positive when the margins exceed the canvas.
    fit_ = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.05f, 1.f);
    const float pixels = canvas->scaleFactor();
    const float scale = fit_ * pixels;
    Transform& t = transform();
    const Vector3 above = t.parent() ? t.parent()->lossyScale() : Vector3(1, 1, 1);
    t.setLocalScale({scale / safe(above.x), scale / safe(above.y), 1});
    const Vector3 middle = canvas->transform().position();
    // Half the strip's width moves the middle left: a strip of 100 units shifts it by 50.
    t.setPosition(
        {middle.x - clearOfRight / 2 * pixels + offset.x * scale, middle.y + offset.y * scale, middle.z});
}

} // namespace ob::scenes

// The sprite sheet: cells sized to the screen, the picture kept at its own aspect in each.
#include "PreviewOverlay.h"

#include "art/Catalogue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace ob::art {

namespace {

// Corners run from (x, y) around the rectangle, with y growing upwards, and each is paired with
// the texture coordinate at the same index. A null texture is passed for plain colour.
void rectangle(DrawList2D& list, float x, float y, float w, float h, const Color& color,
               const Texture* texture, bool additive = false) {
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.addQuad(corners, uvs, color, texture, additive);
}

} // namespace

void PreviewOverlay::render() {
    RenderSystem* system = RenderSystem::instance();
    if (!system) return;
    DrawList2D& list = system->overlay();
    const auto& sprites = Catalogue::sprites();
    const int columns = 8;
    // Rounds up so that a part-filled last row gets its space: 17 sprites give (17 + 7) / 8 = 3
    // rows.
    const int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    // The smaller limit keeps cells square and the whole sheet on screen: 1280x720 with 3 rows
    // gives min(160, 240) = 160.
    const float cell = std::min(static_cast<float>(Screen::width()) / columns,
                                static_cast<float>(Screen::height()) / static_cast<float>(rows));
    const float margin = cell * 0.06f;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteEntry& entry = sprites[i];
        const float x = static_cast<float>(i % columns) * cell + margin;
        // The first row at the top of the screen (overlay pixels grow upwards).
        const float y =
            static_cast<float>(Screen::height()) - static_cast<float>(i / columns + 1) * cell + margin;
        const float inner = cell - 2 * margin;
        // The backdrop is added before the picture so that it lies beneath. An additive sprite
        // gets a nearly black one, as added light would wash out on a brighter ground; others get
        // a chequerboard that shows through where they are transparent.
        if (entry.additive) {
            rectangle(list, x, y, inner, inner, {0.02f, 0.02f, 0.04f, 1}, nullptr);
        } else {
            const int checks = 8;
            const float step = inner / checks;
            for (int cy = 0; cy < checks; ++cy)
                for (int cx = 0; cx < checks; ++cx) {
                    const float shade = (cx + cy) % 2 ? 0.32f : 0.42f;
                    rectangle(list, x + static_cast<float>(cx) * step, y + static_cast<float>(cy) * step,
                              step, step, {shade * 0.85f, shade * 0.9f, shade, 1}, nullptr);
                }
        }
        const auto sprite = entry.sprite();
        const float aspect = static_cast<float>(entry.width) / static_cast<float>(entry.height);
        // The longer side fills the inner square and the other shrinks: a 200x100 picture has
        // aspect 2, so it is inner wide and inner / 2 high, and centring leaves inner / 4 below
        // and above.
        const float w = aspect >= 1 ? inner : inner * aspect;
        const float h = aspect >= 1 ? inner / aspect : inner;
        rectangle(list, x + (inner - w) * 0.5f, y + (inner - h) * 0.5f, w, h, Color::white(),
                  sprite->texture(), entry.additive);
    }
}

} // namespace ob::art

// Short builders for interface elements, so scene set-up reads as a list of what is on screen.
#pragma once

#include "engine/core/Math.h"
#include "game/text/TextId.h"

#include <string_view>

namespace ob {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Sprite;
class Text;
} // namespace ob

namespace ob::scenes {

// Anchors of the parent rectangle.
namespace anchor {
inline const Vector2 bottomLeft{0, 0};
inline const Vector2 bottomRight{1, 0};
inline const Vector2 topLeft{0, 1};
inline const Vector2 topRight{1, 1};
inline const Vector2 top{0.5f, 1};
inline const Vector2 bottom{0.5f, 0};
inline const Vector2 center{0.5f, 0.5f};
} // namespace anchor

// A screen-space canvas root with the "canvas" tag (1280x720 reference).
GameObject& canvas(Scene& scene, std::string_view name, int sortOrder = 0);
// An element pinned to `at` of its parent, its centre `offset` away from that point.
GameObject& element(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size,
                    Vector2 offset = {0, 0});
// An element that covers its whole parent.
GameObject& fill(Scene& scene, GameObject& parent, std::string_view name);
Image& image(Scene& scene, GameObject& parent, std::string_view name, const Sprite* sprite, Vector2 at, Vector2 size,
             Vector2 offset = {0, 0}, Color color = Color::white());
Text& label(Scene& scene, GameObject& parent, std::string_view name, std::string_view text, Vector2 at, Vector2 size,
            Vector2 offset, float fontSize, Color color = Color::white());
// A label in the player's language: its eight texts come from the text tables.
Text& label(Scene& scene, GameObject& parent, std::string_view name, game::TextId text, Vector2 at, Vector2 size,
            Vector2 offset, float fontSize, Color color = Color::white());
// An image that catches presses, with a Button.
Button& button(Scene& scene, GameObject& parent, std::string_view name, const Sprite* sprite, Vector2 at,
               Vector2 size, Vector2 offset, Color color = Color::white());
// A horizontal bar: a background and a fill image that shows the value.
Slider& bar(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size, Vector2 offset,
            Color background, Color fill);

} // namespace ob::scenes

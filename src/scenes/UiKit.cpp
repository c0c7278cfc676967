/*
 * Builds interface objects in a scene: a builder creates a GameObject, hangs it under its parent's
 * transform, attaches the components it needs and returns a reference for the caller to adjust.
 * element and fill place bare rectangles; image and label add what is drawn to an element; button
 * and bar start from an image. Nothing is stored here between calls, and the objects are created
 * by the Scene that is passed in.
 */
#include "scenes/UiKit.h"

#include "art/SpriteArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/text/MultiLanguajeText.h"
#include "game/text/Texts.h"

#include <string>

namespace ob::scenes {

GameObject& canvas(Scene& scene, std::string_view name, int sortOrder) {
    GameObject& object = scene.createObject(std::string(name));
    object.setTag("canvas");
    object.addComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

GameObject& element(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size,
                    Vector2 offset) {
    GameObject& object = scene.createObject(std::string(name), &parent.transform());
    // The middle pivot makes offset measure to the element's centre, whatever the anchor: at
    // anchor::bottomLeft, an element 200 wide needs an x offset of 100 for its left edge to touch
    // the parent's.
    object.addComponent<UiRect>().setAnchors(at, {0.5f, 0.5f}, size, offset);
    return object;
}

GameObject& fill(Scene& scene, GameObject& parent, std::string_view name) {
    GameObject& object = scene.createObject(std::string(name), &parent.transform());
    object.addComponent<UiRect>().stretch();
    return object;
}

Image& image(Scene& scene, GameObject& parent, std::string_view name, const Sprite* sprite, Vector2 at, Vector2 size,
             Vector2 offset, Color color) {
    Image& picture = element(scene, parent, name, at, size, offset).addComponent<Image>();
    picture.sprite = sprite;
    picture.color = color;
    return picture;
}

Text& label(Scene& scene, GameObject& parent, std::string_view name, std::string_view text, Vector2 at, Vector2 size,
            Vector2 offset, float fontSize, Color color) {
    Text& words = element(scene, parent, name, at, size, offset).addComponent<Text>(text);
    words.fontSize = fontSize;
    words.color = color;
    // Words let presses through, so a label laid over a button does not block it.
    words.raycastTarget = false;
    return words;
}

Text& label(Scene& scene, GameObject& parent, std::string_view name, game::TextId text, Vector2 at, Vector2 size,
            Vector2 offset, float fontSize, Color color) {
    // Starts from the English text through the plain overload; the translated texts then go into a
    // component on the same object, looked up by the same id.
    Text& words = label(scene, parent, name, game::Texts::get(text, Language::English), at, size, offset, fontSize,
                        color);
    game::Texts::fill(words.gameObject().addComponent<game::MultiLanguajeText>(), text);
    return words;
}

Button& button(Scene& scene, GameObject& parent, std::string_view name, const Sprite* sprite, Vector2 at,
               Vector2 size, Vector2 offset, Color color) {
    Image& face = image(scene, parent, name, sprite, at, size, offset, color);
    Button& press = face.gameObject().addComponent<Button>();
    press.targetGraphic = &face;
    return press;
}

Slider& bar(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size, Vector2 offset,
            Color background, Color fillColor) {
    // The images take a raw pointer, so the sprite must be kept alive elsewhere for as long as the
    // bar is shown.
    const Sprite* white = art::SpriteArt::sprite(art::SpriteKind::WhiteSquare).get();
    Image& back = image(scene, parent, name, white, at, size, offset, background);
    back.raycastTarget = false;
    GameObject& area = fill(scene, back.gameObject(), "Fill");
    Image& front = area.addComponent<Image>();
    front.sprite = white;
    front.color = fillColor;
    front.raycastTarget = false;
    Slider& slider = back.gameObject().addComponent<Slider>();
    // The slider works on the rectangle that fill() put on the area, not on the background's own.
    slider.fillRect = area.getComponent<UiRect>();
    return slider;
}

} // namespace ob::scenes

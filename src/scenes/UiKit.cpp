#include "scenes/UiKit.h"

#include "art/ButtonArt.h"
#include "art/SpriteArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiRect.h"
#include "game/text/MultiLanguajeText.h"
#include "game/text/Texts.h"

#include <algorithm>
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
    object.addComponent<UiRect>().setAnchors(at, {0.5f, 0.5f}, size, offset);
    return object;
}

GameObject& fill(Scene& scene, GameObject& parent, std::string_view name) {
    GameObject& object = scene.createObject(std::string(name), &parent.transform());
    object.addComponent<UiRect>().stretch();
    return object;
}

Image& image(Scene& scene, GameObject& parent, std::string_view name, const Sprite* sprite, Vector2 at,
             Vector2 size, Vector2 offset, Color color) {
    Image& picture = element(scene, parent, name, at, size, offset).addComponent<Image>();
    picture.sprite = sprite;
    picture.color = color;
    return picture;
}

Text& label(Scene& scene, GameObject& parent, std::string_view name, std::string_view text, Vector2 at,
            Vector2 size, Vector2 offset, float fontSize, Color color) {
    Text& words = element(scene, parent, name, at, size, offset).addComponent<Text>(text);
    words.fontSize = fontSize;
    words.color = color;
    words.raycastTarget = false;
    return words;
}

Text& label(Scene& scene, GameObject& parent, std::string_view name, game::TextId text, Vector2 at,
            Vector2 size, Vector2 offset, float fontSize, Color color) {
    Text& words = label(scene, parent, name, game::Texts::get(text, Language::English), at, size, offset,
                        fontSize, color);
    words.gameObject().addComponent<game::MultiLanguajeText>().tuning.texts = game::Texts::inEveryLanguage(text);
    return words;
}

Image& plate(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size,
             Vector2 offset, Color color) {
    Image& back = image(scene, parent, name, art::SpriteArt::sprite(art::SpriteKind::Panel).get(), at, size,
                        offset, color);
    back.raycastTarget = false;
    return back;
}

void touchArea(Scene& scene, GameObject& control, Vector2 size, Vector2 offset) {
    element(scene, control, "TouchArea", anchor::center, size, offset).addComponent<TouchArea>();
}

Button& button(Scene& scene, GameObject& parent, std::string_view name, const Sprite* sprite, Vector2 at,
               Vector2 size, Vector2 offset, Color color) {
    Image& face = image(scene, parent, name, sprite, at, size, offset, color);
    Button& press = face.gameObject().addComponent<Button>();
    press.targetGraphic = &face;
    clickOnPress(scene, press);
    return press;
}

namespace family {

namespace {
Color shaded(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}
Color faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}
} // namespace

ButtonLook look(Color role) {
    const Color grey{0.5f, 0.52f, 0.56f, 1};
    ButtonLook made;
    made.normal = {role, role, kInk};
    made.pressed = {shaded(role, 0.3f), role, role};
    made.disabled = {faded(math::lerp(role, grey, 0.6f), 0.45f), faded(grey, 0.45f), faded(kInk, 0.6f)};
    made.done = {faded(kInk, 0.8f), role, role};
    return made;
}

} // namespace family

Button& flatHoldButton(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size,
                       Vector2 offset, Color role) {
    const float aspect = size.x / size.y;
    Image& face = image(scene, parent, name, art::ButtonArt::face(aspect).get(), at, size, offset, role);
    Image& rim =
        image(scene, face.gameObject(), "Rim", art::ButtonArt::rim(aspect, family::kRimWidth / size.y).get(),
              anchor::center, size, {0, 0}, role);
    rim.raycastTarget = false;
    Button& press = face.gameObject().addComponent<Button>();
    press.targetGraphic = &face;
    press.rimGraphic = &rim;
    press.look = family::look(role);
    if (size.x < kMinimumTouch || size.y < kMinimumTouch)
        touchArea(scene, face.gameObject(),
                  {std::max(size.x, kMinimumTouch), std::max(size.y, kMinimumTouch)});
    return press;
}

Button& flatButton(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size,
                   Vector2 offset, Color role) {
    Button& press = flatHoldButton(scene, parent, name, at, size, offset, role);
    clickOnPress(scene, press);
    return press;
}

Image& buttonIcon(Scene& scene, Button& button, std::string_view name, const Sprite* icon, Vector2 size,
                  Vector2 offset) {
    Image& picture =
        image(scene, button.gameObject(), name, icon, anchor::center, size, offset, family::kInk);
    picture.raycastTarget = false;
    button.contentGraphics.push_back(&picture);
    return picture;
}

namespace {
template <class Words>
Text& labelOn(Scene& scene, Button& button, const Words& text, Vector2 size, Vector2 offset, float fontSize) {
    Text& words = label(scene, button.gameObject(), "Label", text, anchor::center, size, offset, fontSize,
                        family::kInk);
    button.contentGraphics.push_back(&words);
    return words;
}
} // namespace

Text& buttonLabel(Scene& scene, Button& button, game::TextId text, Vector2 size, Vector2 offset,
                  float fontSize) {
    return labelOn(scene, button, text, size, offset, fontSize);
}

Text& buttonLabel(Scene& scene, Button& button, std::string_view text, Vector2 size, Vector2 offset,
                  float fontSize) {
    return labelOn(scene, button, text, size, offset, fontSize);
}

AudioSource* clickSource(Scene& scene) {
    constexpr std::string_view kHolder = "ButtonSound";
    GameObject* holder = scene.find(kHolder);
    if (!holder) {
        holder = &scene.createObject(std::string(kHolder));
        AudioSource& made = holder->addComponent<AudioSource>();
        made.clip = Resources::load<AudioClip>("sounds/button");
        made.group = AudioGroup::Effects;
    }
    return holder->getComponent<AudioSource>();
}

void clickOnPress(Scene& scene, Button& button) {
    AudioSource* source = clickSource(scene);
    if (!source) return;
    button.addPressListener([source] { source->playOneShot(source->clip); });
}

GameObject& loadingCaption(Scene& scene, GameObject& bar) {
    GameObject& caption = element(scene, bar, "Caption", anchor::center, {420, 40}, {0, 28});
    plate(scene, caption, "Back", anchor::center, {240, 40});
    label(scene, caption, "Loading", game::TextId::Loading, anchor::center, {420, 30}, {0, 0}, kSmallestText);
    return caption;
}

Slider& bar(Scene& scene, GameObject& parent, std::string_view name, Vector2 at, Vector2 size, Vector2 offset,
            Color background, Color fillColor) {
    const Sprite* white = art::SpriteArt::sprite(art::SpriteKind::WhiteSquare).get();
    Image& back = image(scene, parent, name, white, at, size, offset, background);
    back.raycastTarget = false;
    GameObject& area = fill(scene, back.gameObject(), "Fill");
    Image& front = area.addComponent<Image>();
    front.sprite = white;
    front.color = fillColor;
    front.raycastTarget = false;
    Slider& slider = back.gameObject().addComponent<Slider>();
    slider.fillRect = area.getComponent<UiRect>();
    return slider;
}

} // namespace ob::scenes

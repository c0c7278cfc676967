/*
 * Builds interface widgets by stacking small steps: element or fill makes a child object with its
 * rectangle, image and label put a graphic on it, and the buttons, plates and bars are composed
 * from those. Builders return references to what they made, so callers can go on adjusting or
 * nesting it. Whether a graphic catches presses is settled here: a button's face does, while
 * labels, icons, rims and bars let them through. Buttons of the family also get a set of state
 * colours from one role colour, and content added later has to be registered with the button to be
 * repainted. Click sounds share one source in the scene.
 */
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
#include "game/text/MultilingualText.h"
#include "game/text/Texts.h"

#include <algorithm>
#include <string>

namespace ob::scenes {

namespace {
// Where the element of a widget sits, from the widget's options.
template <class Options> ElementOptions placement(const Options& options) {
    // Works for any options type with these four fields. The others, such as sprite, colour or
    // font size, are not passed on, so each builder sets them itself after the element exists.
    return {.name = options.name, .at = options.at, .size = options.size, .offset = options.offset};
}
} // namespace

GameObject& canvas(Scene& scene, std::string_view name, int sortOrder) {
    GameObject& object = scene.createObject(std::string(name));
    object.setTag("canvas");
    object.addComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

GameObject& element(Scene& scene, GameObject& parent, const ElementOptions& options) {
    GameObject& object = scene.createObject(std::string(options.name), &parent.transform());
    // The pivot is the element's centre, so an offset from an edge must include half the size. A
    // 10-high bar at anchor::bottom with offset 60 covers 55 to 65 units above its parent's
    // bottom.
    object.addComponent<UiRect>().setAnchors(options.at, {0.5f, 0.5f}, options.size, options.offset);
    return object;
}

GameObject& fill(Scene& scene, GameObject& parent, std::string_view name) {
    GameObject& object = scene.createObject(std::string(name), &parent.transform());
    // Takes no size, since it follows the parent's rectangle.
    object.addComponent<UiRect>().stretch();
    return object;
}

Image& image(Scene& scene, GameObject& parent, const ImageOptions& options) {
    // raycastTarget is left as Image sets it, because button faces are built here and have to
    // catch presses. Use drawnImage for pure decoration.
    Image& picture = element(scene, parent, placement(options)).addComponent<Image>();
    picture.sprite = options.sprite;
    picture.color = options.color;
    return picture;
}

Image& drawnImage(Scene& scene, GameObject& parent, const ImageOptions& options) {
    Image& shown = image(scene, parent, options);
    shown.raycastTarget = false;
    return shown;
}

Image& tint(Scene& scene, GameObject& parent, std::string_view name, Color color) {
    Image& shown = fill(scene, parent, name).addComponent<Image>();
    shown.sprite = art::SpriteArt::sprite(art::SpriteKind::WhiteSquare).get();
    shown.color = color;
    shown.raycastTarget = false;
    return shown;
}

Text& label(Scene& scene, GameObject& parent, std::string_view text, const LabelOptions& options) {
    Text& words = element(scene, parent, placement(options)).addComponent<Text>(text);
    words.fontSize = options.fontSize;
    words.color = options.color;
    words.raycastTarget = false;
    return words;
}

Text& label(Scene& scene, GameObject& parent, game::TextId text, const LabelOptions& options) {
    // The label starts out with the English text, and MultilingualText then holds the texts of
    // every language. For words that code sets at run time use the string overload, which adds no
    // such component.
    Text& words = label(scene, parent, game::Texts::get(text, Language::English), options);
    words.gameObject().addComponent<game::MultilingualText>().tuning.texts =
        game::Texts::inEveryLanguage(text);
    return words;
}

Image& plate(Scene& scene, GameObject& parent, const PlateOptions& options) {
    return drawnImage(scene, parent,
                      {.name = options.name,
                       .sprite = art::SpriteArt::sprite(art::SpriteKind::Panel).get(),
                       .at = options.at,
                       .size = options.size,
                       .offset = options.offset,
                       .color = options.color});
}

void touchArea(Scene& scene, GameObject& control, Vector2 size, Vector2 offset) {
    // A child of the control, centred on it, so it moves along with the control and leaves the
    // size of the picture alone.
    element(scene, control, {.name = "TouchArea", .at = anchor::center, .size = size, .offset = offset})
        .addComponent<TouchArea>();
}

Button& button(Scene& scene, GameObject& parent, const ImageOptions& options) {
    // Built with image, not drawnImage, since the face itself must catch the press. No ButtonLook
    // is set here: the state colours of the family belong to flatHoldButton.
    Image& face = image(scene, parent, options);
    Button& press = face.gameObject().addComponent<Button>();
    press.targetGraphic = &face;
    clickOnPress(scene, press);
    return press;
}

namespace family {

namespace {
// Darkens the colour channels and leaves alpha as it was, so a pressed face stays as opaque as its
// role colour.
Color shaded(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}
// Multiplies the alpha instead of replacing it, so a colour that is already translucent gets
// fainter still.
Color faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}
} // namespace

// Each state lists its colours as face, rim, content. For kPrimary the pressed face is 0.3 times
// the role, about (0.105, 0.285, 0.255), dark enough for the rim and content to stand out in the
// full role colour.
ButtonLook look(Color role) {
    const Color grey{0.5f, 0.52f, 0.56f, 1};
    ButtonLook made;
    made.normal = {role, role, kInk};
    made.pressed = {shaded(role, 0.3f), role, role};
    // The face goes 60% of the way to grey before fading, so a trace of the role remains:
    // kPrimary's red becomes 0.35 * 0.4 + 0.5 * 0.6 = 0.44. The rim is plain grey.
    made.disabled = {faded(math::lerp(role, grey, 0.6f), 0.45f), faded(grey, 0.45f), faded(kInk, 0.6f)};
    made.done = {faded(kInk, 0.8f), role, role};
    return made;
}

const Sprite* face(Vector2 size) {
    // Only the proportions matter for the capsule: 440 by 64 asks for 6.875, and a square for 1.
    // The height must not be zero. The returned pointer owns nothing, so the sprite has to be kept
    // alive elsewhere.
    return art::ButtonArt::face(size.x / size.y).get();
}

const Sprite* rim(Vector2 size) {
    // The rim's width is given as a share of the height, 3 / 64 = 0.047 for a button 64 high, so
    // it comes out 3 units wide at any size. Buttons of equal proportions but different heights
    // therefore need different rims.
    return art::ButtonArt::rim(size.x / size.y, kRimWidth / size.y).get();
}

} // namespace family

Button& flatHoldButton(Scene& scene, GameObject& parent, const FlatButtonOptions& options) {
    const Vector2 size = options.size;
    // Face and rim start in the role colour, which matches the normal state of the look set below.
    Image& face = image(scene, parent,
                        {.name = options.name,
                         .sprite = family::face(size),
                         .at = options.at,
                         .size = size,
                         .offset = options.offset,
                         .color = options.role});
    // Covers the face exactly, and is a drawnImage so that presses reach the face under it.
    Image& rim = drawnImage(scene, face.gameObject(),
                            {.name = "Rim",
                             .sprite = family::rim(size),
                             .at = anchor::center,
                             .size = size,
                             .color = options.role});
    Button& press = face.gameObject().addComponent<Button>();
    press.targetGraphic = &face;
    // The button needs the rim as well as the face, because the pressed state colours them
    // differently.
    press.rimGraphic = &rim;
    press.look = family::look(options.role);
    // One short side is enough to need the area, and each side is raised on its own: 250 by 64
    // becomes 250 by 88. A button of 88 or more both ways gets no extra object.
    if (size.x < kMinimumTouch || size.y < kMinimumTouch)
        touchArea(scene, face.gameObject(),
                  {std::max(size.x, kMinimumTouch), std::max(size.y, kMinimumTouch)});
    return press;
}

Button& flatButton(Scene& scene, GameObject& parent, const FlatButtonOptions& options) {
    Button& press = flatHoldButton(scene, parent, options);
    clickOnPress(scene, press);
    return press;
}

Image& buttonIcon(Scene& scene, Button& button, const IconOptions& options) {
    Image& shown = drawnImage(scene, button.gameObject(),
                              {.name = options.name,
                               .sprite = options.icon,
                               .at = anchor::center,
                               .size = options.size,
                               .offset = options.offset,
                               .color = family::kInk});
    // Registers the icon so that the button recolours it with its states. Left out, it would stay
    // in dark ink on the darkened face of a pressed button.
    button.contentGraphics.push_back(&shown);
    return shown;
}

namespace {
// A template so that both kinds of text share one body: the type of the argument picks the label
// overload, translated for a TextId and fixed for a string.
template <class Words>
Text& labelOn(Scene& scene, Button& button, const Words& text, const ButtonLabelOptions& options) {
    Text& words = label(scene, button.gameObject(), text,
                        {.name = "Label",
                         .at = anchor::center,
                         .size = options.size,
                         .offset = options.offset,
                         .fontSize = options.fontSize,
                         .color = family::kInk});
    button.contentGraphics.push_back(&words);
    return words;
}
} // namespace

Text& buttonLabel(Scene& scene, Button& button, game::TextId text, const ButtonLabelOptions& options) {
    return labelOn(scene, button, text, options);
}

Text& buttonLabel(Scene& scene, Button& button, std::string_view text, const ButtonLabelOptions& options) {
    return labelOn(scene, button, text, options);
}

AudioSource* clickSource(Scene& scene) {
    constexpr std::string_view kHolder = "ButtonSound";
    // The object's name is the key to the shared source, so no other object in the scene should be
    // called ButtonSound.
    GameObject* holder = scene.find(kHolder);
    if (!holder) {
        holder = &scene.createObject(std::string(kHolder));
        AudioSource& made = holder->addComponent<AudioSource>();
        made.clip = Resources::load<AudioClip>("sounds/button");
        made.group = AudioGroup::Effects;
    }
    // Null if an object of that name exists without an AudioSource; callers have to check.
    return holder->getComponent<AudioSource>();
}

void clickOnPress(Scene& scene, Button& button) {
    AudioSource* source = clickSource(scene);
    if (!source) return;
    // Each call adds another listener, so call this once for a button. Those from button and
    // flatButton already have it. The clip is read at the press, so replacing it on the source
    // affects every button.
    button.addPressListener([source] { source->playOneShot(source->clip); });
}

GameObject& loadingCaption(Scene& scene, GameObject& bar) {
    // An object of its own around plate and text, so that hiding it takes away both. It covers 8
    // to 48 units above the bar's centre, which leaves 3 units over a bar 10 high.
    GameObject& caption =
        element(scene, bar, {.name = "Caption", .at = anchor::center, .size = {420, 40}, .offset = {0, 28}});
    plate(scene, caption, {.name = "Back", .at = anchor::center, .size = {240, 40}});
    label(scene, caption, game::TextId::Loading,
          {.name = "Loading", .at = anchor::center, .size = {420, 30}, .fontSize = kSmallestText});
    return caption;
}

LoadingBar loadingBar(Scene& scene, GameObject& parent, Color track, Color fill) {
    Slider& loading = bar(scene, parent,
                          {.name = "LoadingBar",
                           .at = anchor::bottom,
                           .size = {420, 10},
                           .offset = {0, 60},
                           .background = track,
                           .fill = fill});
    // Empties the bar without telling listeners of a change, as no loading has happened yet.
    loading.setValueWithoutNotify(0);
    return {loading, loadingCaption(scene, loading.gameObject())};
}

Slider& bar(Scene& scene, GameObject& parent, const BarOptions& options) {
    // Neither the background nor the fill catches presses, so the slider only displays a value and
    // cannot be dragged by its pictures.
    Image& back = drawnImage(scene, parent,
                             {.name = options.name,
                              .sprite = art::SpriteArt::sprite(art::SpriteKind::WhiteSquare).get(),
                              .at = options.at,
                              .size = options.size,
                              .offset = options.offset,
                              .color = options.background});
    Image& front = tint(scene, back.gameObject(), "Fill", options.fill);
    Slider& slider = back.gameObject().addComponent<Slider>();
    // The slider shows its value through this rectangle. It is there already, because tint builds
    // on fill, which adds a UiRect.
    slider.fillRect = front.gameObject().getComponent<UiRect>();
    return slider;
}

} // namespace ob::scenes

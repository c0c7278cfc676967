// Short builders for interface elements, so scene set-up reads as a list of what is on screen.
#pragma once

#include "engine/core/Math.h"
#include "game/text/TextId.h"

#include <string_view>

namespace ob {
class AudioSource;
class Button;
struct ButtonLook;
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

// The smallest text a player must read, in reference units: an em of 12 CSS px on the phone page
// (800x360 CSS at 3 device pixels each, a 2400x1080 screen of 6.5 inches, 0.0627 mm a pixel),
// which is 36 device pixels or 2.26 mm, a capital 1.65 mm high in DejaVu Sans (caps are 0.73 em;
// Android's 12 sp, 1.9 mm, with margin). That phone's canvas has 1.677 pixels a unit, so 21.5
// units; at 1280x720 it is 22 pixels, a capital of 16 (a desktop at twice the phone's distance
// needs 12).
inline constexpr float kSmallestText = 22;
// The smallest touch area of a control, each way, in reference units: 49 CSS px on that phone page
// (48 is the usual minimum, about 9 mm) and 88 pixels at 1280x720. A control may draw smaller.
inline constexpr float kMinimumTouch = 88;
// Behind labels and gauges that sit over the planet or bright effects: white behind it still
// leaves white text on it above 9:1.
inline const Color kPlateColor{0.02f, 0.04f, 0.09f, 0.75f};

// A screen-space canvas root with the "canvas" tag (1280x720 reference).
GameObject& canvas(Scene& scene, std::string_view name, int sortOrder = 0);
// An element pinned to `at` of its parent, `size` large, its centre `offset` away from that point.
struct ElementOptions {
    std::string_view name;
    Vector2 at;
    Vector2 size;
    Vector2 offset{0, 0};
};
GameObject& element(Scene& scene, GameObject& parent, const ElementOptions& options);
// An element that covers its whole parent.
GameObject& fill(Scene& scene, GameObject& parent, std::string_view name);
struct ImageOptions {
    std::string_view name;
    const Sprite* sprite = nullptr;
    Vector2 at;
    Vector2 size;
    Vector2 offset{0, 0};
    Color color = Color::white();
};
Image& image(Scene& scene, GameObject& parent, const ImageOptions& options);
// An image that takes no presses (an icon, a gauge, a picture on a control): presses go through
// it to whatever lies under it.
Image& drawnImage(Scene& scene, GameObject& parent, const ImageOptions& options);
// A plain colour that covers its whole parent and takes no presses.
Image& tint(Scene& scene, GameObject& parent, std::string_view name, Color color);
struct LabelOptions {
    std::string_view name;
    Vector2 at;
    Vector2 size;
    Vector2 offset{0, 0};
    float fontSize = kSmallestText;
    Color color = Color::white();
};
Text& label(Scene& scene, GameObject& parent, std::string_view text, const LabelOptions& options);
// A label in the player's language: its eight texts come from the text tables.
Text& label(Scene& scene, GameObject& parent, game::TextId text, const LabelOptions& options);
// A dark rounded plate under labels or gauges; it takes no presses.
struct PlateOptions {
    std::string_view name;
    Vector2 at;
    Vector2 size;
    Vector2 offset{0, 0};
    Color color = kPlateColor;
};
Image& plate(Scene& scene, GameObject& parent, const PlateOptions& options);
// Makes `control` take presses over `size` around its centre (shifted by `offset`), drawing nothing
// there: a touch area larger than the control's picture.
void touchArea(Scene& scene, GameObject& control, Vector2 size, Vector2 offset = {0, 0});
// An image that catches presses, with a Button that clicks on every press.
Button& button(Scene& scene, GameObject& parent, const ImageOptions& options);

// The interface's one button family: a flat capsule (a circle when it is square, a pill when it is
// wide) with a rim, in a role colour, its icon or label in dark ink. Its four states:
// - normal: the face in the role colour;
// - pressed: the face darkened to under a third, its rim and content lit in the role colour
//   (from 4:1 to 7:1 against normal for the light role colours the game's buttons use);
// - disabled: faded and greyed;
// - done: hollow, a dark face inside the role's rim, its content in the role colour, no press.
namespace family {
inline const Color kInk{0.03f, 0.06f, 0.1f, 1};
// Role colours: the main action of a screen, and the others.
inline const Color kPrimary{0.35f, 0.95f, 0.85f, 1};
inline const Color kSecondary{0.55f, 0.65f, 0.8f, 1};
// Every rim, in reference pixels.
inline constexpr float kRimWidth = 3;
ButtonLook look(Color role);
// The family's capsule and its rim for a shape of this size (a round one when square).
const Sprite* face(Vector2 size);
const Sprite* rim(Vector2 size);
} // namespace family
// A button of the family, in its role colour.
struct FlatButtonOptions {
    std::string_view name;
    Vector2 at;
    Vector2 size;
    Vector2 offset{0, 0};
    Color role;
};
// A button of the family that clicks on every press it takes. One drawn smaller than the minimum
// touch area takes presses over that area.
Button& flatButton(Scene& scene, GameObject& parent, const FlatButtonOptions& options);
// The same without the click: for a control held to act (the fire and laser buttons), whose
// shots answer the press.
Button& flatHoldButton(Scene& scene, GameObject& parent, const FlatButtonOptions& options);
// An icon or a label on a button of the family, painted with its states.
struct IconOptions {
    std::string_view name;
    const Sprite* icon = nullptr;
    Vector2 size;
    Vector2 offset{0, 0};
};
Image& buttonIcon(Scene& scene, Button& button, const IconOptions& options);
struct ButtonLabelOptions {
    Vector2 size;
    Vector2 offset{0, 0};
    float fontSize = kSmallestText;
};
Text& buttonLabel(Scene& scene, Button& button, game::TextId text, const ButtonLabelOptions& options);
// A label whose text its owner sets.
Text& buttonLabel(Scene& scene, Button& button, std::string_view text, const ButtonLabelOptions& options);
// Each press `button` takes plays the interface's click through the effects volume, from one
// source per scene, so a button that hides itself on its click does not cut its own sound.
void clickOnPress(Scene& scene, Button& button);
// "Loading..." above a loading bar, on a plate of its own (the planet behind it is bright); what to
// hide when the loading is over.
GameObject& loadingCaption(Scene& scene, GameObject& bar);
// That source, for the other widgets that click (a switch as it flips); made on first use.
AudioSource* clickSource(Scene& scene);
// A horizontal bar: a background and a fill image that shows the value.
struct BarOptions {
    std::string_view name;
    Vector2 at;
    Vector2 size;
    Vector2 offset{0, 0};
    Color background;
    Color fill;
};
Slider& bar(Scene& scene, GameObject& parent, const BarOptions& options);
// The loading bar low on a screen, empty, with its caption over it.
struct LoadingBar {
    Slider& bar;
    GameObject& caption;
};
LoadingBar loadingBar(Scene& scene, GameObject& parent, Color track, Color fill);

} // namespace ob::scenes

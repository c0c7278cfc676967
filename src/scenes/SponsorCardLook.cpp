#include "scenes/SponsorCardLook.h"

#include "art/PlanetArt.h"
#include "art/PlanetPortrait.h"
#include "art/SpriteArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Text.h"
#include "game/planet/SavedKeys.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ob::scenes {

using art::SpriteArt;
using art::SpriteKind;

namespace {

// The card's texts, in English until the table of texts exists.
struct CardTexts {
    const char* tag = "SPONSOR CARD";
    const char* gameOverTitle = "Planets still waiting for you";
    const char* rewardTitle = "Stay to the end to unlock the planet";
    const char* line = "A card of the game's own, shown on this device: nothing is sent, nothing is stored.";
    const char* skip = "Skip";
    const char* close = "Close";
    const char* countdown = "You can close this in ";
    const char* counted = "Thank you for watching!";
    const char* restored = "% restored";
};
const CardTexts kTexts;

constexpr std::size_t kShownPlanets = 4;
const Color kAccent{0.35f, 0.95f, 0.85f, 1};
const Color kPlate{0.08f, 0.12f, 0.2f, 0.95f};

const Sprite* sprite(SpriteKind kind) { return SpriteArt::sprite(kind).get(); }

// The planets still to restore, in the game's order; the first ones when every planet blooms.
std::vector<const PlanetDefinition*> planetsToShow() {
    std::vector<const PlanetDefinition*> shown;
    for (const PlanetDefinition& planet : planets())
        if (game::loadPlanetPercent(planet.name) < 1 && shown.size() < kShownPlanets) shown.push_back(&planet);
    for (std::size_t i = 0; shown.empty() && i < std::min(planets().size(), kShownPlanets); ++i)
        shown.push_back(&planets()[i]);
    return shown;
}

void planetRow(Scene& scene, GameObject& card) {
    const std::vector<const PlanetDefinition*> shown = planetsToShow();
    const float spacing = 280;
    float x = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (const PlanetDefinition* planet : shown) {
        const float progress = std::clamp(game::loadPlanetPercent(planet->name), 0.f, 1.f);
        GameObject& slot = element(scene, card, planet->name, anchor::center, {240, 300}, {x, -10});
        image(scene, slot, "Portrait",
              art::PlanetPortrait::sprite(static_cast<art::PlanetLook>(planet->look), kPlanetSeed, progress).get(),
              anchor::top, {210, 210}, {0, -105})
            .raycastTarget = false;
        label(scene, slot, "Name", planet->title, anchor::bottom, {240, 36}, {0, 60}, 28, kAccent);
        const std::string restored = std::to_string(static_cast<int>(std::floor(progress * 100))) + kTexts.restored;
        label(scene, slot, "Progress", restored, anchor::bottom, {240, 28}, {0, 26}, 20, Color(1, 1, 1, 0.75f));
        x += spacing;
    }
}

Button& control(Scene& scene, GameObject& card, const char* name, const char* text, SpriteKind icon, Vector2 at,
                Vector2 offset, Key key, GamepadButton pad) {
    Button& face = button(scene, card, name, sprite(SpriteKind::Panel), at, {200, 64}, offset, kPlate);
    image(scene, face.gameObject(), "Icon", sprite(icon), anchor::center, {30, 30}, {-56, 0}, kAccent).raycastTarget =
        false;
    label(scene, face.gameObject(), "Label", text, anchor::center, {120, 40}, {20, 0}, 28);
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{key},
                                               std::initializer_list<GamepadButton>{pad});
    return face;
}

} // namespace

SponsorCardParts buildSponsorCard(Scene& scene, GameObject& card, std::string_view placement) {
    image(scene, card, "TagBack", sprite(SpriteKind::Panel), anchor::topLeft, {250, 48}, {150, -44}, kPlate)
        .raycastTarget = false;
    label(scene, card, "Tag", kTexts.tag, anchor::topLeft, {240, 36}, {150, -44}, 22, kAccent);
    const bool rewarded = placement == "rewardedVideo";
    label(scene, card, "Title", rewarded ? kTexts.rewardTitle : kTexts.gameOverTitle, anchor::top, {1000, 60},
          {0, -120}, 46, Color(0.75f, 1, 0.85f, 1));
    label(scene, card, "Line", kTexts.line, anchor::top, {1000, 32}, {0, -170}, 20, Color(1, 1, 1, 0.6f));
    planetRow(scene, card);

    SponsorCardParts parts;
    parts.skip = &control(scene, card, "Skip", kTexts.skip, SpriteKind::Close, anchor::topRight, {-130, -44},
                          Key::Escape, GamepadButton::B);
    parts.close = &control(scene, card, "Close", kTexts.close, SpriteKind::Play, anchor::bottom, {0, 64}, Key::Enter,
                           GamepadButton::A);
    Text& count = label(scene, card, "Countdown", "", anchor::bottom, {700, 40}, {0, 136}, 28);
    parts.showCountdown = [&count](int secondsLeft) {
        count.setText(secondsLeft > 0 ? kTexts.countdown + std::to_string(secondsLeft) : std::string(kTexts.counted));
    };
    return parts;
}

} // namespace ob::scenes

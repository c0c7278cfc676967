/*
 * Fills a sponsor card with its headings, a row of up to four planets at their saved progress, a
 * countdown line, and the Skip and Close buttons. buildSponsorCard is the entry point: it tells
 * from the placement whether the card is rewarded, builds the parts, and hands back the two
 * buttons with a showCountdown callback. The padlock that planetRow returns links the row to that
 * callback, which opens it when the count ends. Nothing here measures time or closes the card;
 * that is left to whoever holds the returned parts.
 */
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
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuAdManager.h"
#include "game/saved/SavedKeys.h"
#include "game/text/Texts.h"
#include "scenes/PlanetTemplates.h"
#include "scenes/SceneAssets.h"
#include "scenes/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ob::scenes {

using art::SpriteKind;

namespace {

using game::TextId;

const char* text(TextId id) {
    return game::Texts::get(id);
}

// A text with "{n}" standing for a number.
std::string withNumber(TextId id, int number) {
    // The result is a snapshot: the percentages under the planets are written once, while the card
    // is built, and do not follow a later change of language.
    std::string line;
    game::Texts::withNumber(id, number, line);
    return line;
}

// Four slots 280 apart and 240 wide span 3 * 280 + 240 = 1080 units, inside the 1280-unit
// reference width; a fifth would need 1360.
constexpr std::size_t kShownPlanets = 4;
// The same values as family::kPrimary, so Close, which takes this as its role, looks like a main
// action. Change both together to keep them alike.
const Color kAccent{0.35f, 0.95f, 0.85f, 1};
const Color kPlate{0.08f, 0.12f, 0.2f, 0.95f};

// The planet a rewarded card would unlock first, then the planets still to restore, in the game's
// order; the first ones when every planet blooms.
std::vector<const PlanetDefinition*> planetsToShow(std::string_view unlocking) {
    // Holds addresses of entries in the list planets() returns, so the result is good only as long
    // as that list stays in place.
    std::vector<const PlanetDefinition*> shown;
    // The planet to unlock goes in whatever its saved progress, and takes one of the four places.
    for (const PlanetDefinition& planet : planets())
        if (planet.name == unlocking) shown.push_back(&planet);
    // With a planet to unlock already in, at most three more are added. The name test keeps that
    // planet from appearing twice.
    for (const PlanetDefinition& planet : planets())
        if (game::loadPlanetPercent(planet.name) < 1 && shown.size() < kShownPlanets &&
            planet.name != unlocking)
            shown.push_back(&planet);
    for (std::size_t i = 0; shown.empty() && i < std::min(planets().size(), kShownPlanets); ++i)
        shown.push_back(&planets()[i]);
    return shown;
}

// The planet the menu asked this rewarded card for, or none.
std::string_view planetToUnlock(std::string_view placement) {
    const game::MainMenuAdManager* ads = game::MainMenuAdManager::Instance;
    // The result is empty for another placement, without a manager, or when the manager has no
    // current planet. Otherwise it is the name of that planet's game object, which has to equal a
    // PlanetDefinition name, or planetRow finds no planet to put the padlock on.
    if (placement != game::MainMenuAdManager::kPlacement || !ads || !ads->currentPlanet()) return {};
    return ads->currentPlanet()->gameObject().name();
}

// The row of planets; returns the padlock on the planet to unlock, if any.
Image* planetRow(Scene& scene, GameObject& card, std::string_view unlocking) {
    const std::vector<const PlanetDefinition*> shown = planetsToShow(unlocking);
    const float spacing = 280;
    // Centres the row on the card: four planets start at -280 * 3 / 2 = -420 and go on at -140,
    // 140 and 420, while a single one sits at 0.
    float x = -spacing * static_cast<float>(shown.size() - 1) / 2;
    Image* lock = nullptr;
    for (const PlanetDefinition* planet : shown) {
        // Keeps the saved value between 0 and 1, for both the portrait and the percentage below
        // it.
        const float progress = std::clamp(game::loadPlanetPercent(planet->name), 0.f, 1.f);
        GameObject& slot =
            element(scene, card,
                    {.name = planet->name, .at = anchor::center, .size = {240, 300}, .offset = {x, -10}});
        // Offsets run to an element's centre, so half the height, 105, puts the portrait's top
        // edge level with the slot's. It ends 90 units above the slot's bottom, clear of the name,
        // which reaches up to 78.
        drawnImage(scene, slot,
                   {.name = "Portrait",
                    .sprite = art::PlanetPortrait::sprite(static_cast<art::PlanetLook>(planet->look),
                                                          kPlanetSeed, progress)
                                  .get(),
                    .at = anchor::top,
                    .size = {210, 210},
                    .offset = {0, -105}});
        // The lock stays null when no shown planet bears this name, and the callers have to allow
        // for that.
        if (planet->name == unlocking) {
            lock = &drawnImage(scene, slot,
                               {.name = "Lock",
                                .sprite = sprite(SpriteKind::Lock),
                                .at = anchor::top,
                                .size = {64, 64},
                                .offset = {80, -40},
                                .color = kAccent});
        }
        label(scene, slot, planet->title,
              {.name = "Name",
               .at = anchor::bottom,
               .size = {240, 36},
               .offset = {0, 60},
               .fontSize = 28,
               .color = kAccent});
        // Rounds down so that 100 shows only for a planet that is fully restored: 0.996 reads as
        // 99.
        const std::string restored =
            withNumber(TextId::SponsorCardRestored, static_cast<int>(std::floor(progress * 100)));
        label(scene, slot, restored,
              {.name = "Progress",
               .at = anchor::bottom,
               .size = {260, 30},
               .offset = {0, 26},
               .fontSize = kSmallestText,
               .color = Color(1, 1, 1, 0.85f)});
        x += spacing;
    }
    return lock;
}

Button& control(Scene& scene, GameObject& card, TextId caption, const FlatButtonOptions& options) {
    Button& face = flatButton(scene, card, options);
    // Leaves 18 units free at either end of the capsule: the 440-wide Skip gets a caption 404
    // wide.
    buttonLabel(scene, face, caption, {.size = {options.size.x - 36, 40}, .fontSize = 24});
    return face;
}

// Puts the key binding on the button's own object, so keyboard and gamepad go with that control.
// Each call adds another binding, hence all keys of one control are given at once.
void bind(Button& control, std::initializer_list<Key> keys, std::initializer_list<GamepadButton> pad) {
    control.gameObject().addComponent<KeyBinding>(keys, pad);
}

// The card's tag in its corner, its title and the line under it; a rewarded card says what it gives.
void headings(Scene& scene, GameObject& card, bool rewarded) {
    drawnImage(scene, card,
               {.name = "TagBack",
                .sprite = sprite(SpriteKind::Panel),
                .at = anchor::topLeft,
                .size = {340, 48},
                .offset = {190, -44},
                .color = kPlate});
    label(scene, card, TextId::SponsorCardTag,
          {.name = "Tag",
           .at = anchor::topLeft,
           .size = {330, 36},
           .offset = {190, -44},
           .fontSize = kSmallestText,
           .color = kAccent});
    label(scene, card, rewarded ? TextId::SponsorCardRewardTitle : TextId::SponsorCardGameOverTitle,
          {.name = "Title",
           .at = anchor::top,
           .size = {1200, 56},
           .offset = {0, -118},
           .fontSize = 40,
           .color = Color(0.75f, 1, 0.85f, 1)});
    // Only a rewarded card saves anything: the unlock it gives.
    label(scene, card, rewarded ? TextId::SponsorCardRewardLine : TextId::SponsorCardLine,
          {.name = "Line",
           .at = anchor::top,
           .size = {1200, 60},
           .offset = {0, -184},
           .fontSize = kSmallestText,
           .color = Color(1, 1, 1, 0.75f)});
}

} // namespace

SponsorCardParts buildSponsorCard(Scene& scene, GameObject& card, std::string_view placement) {
    // Depends on the placement alone, so the card can carry the reward texts and still have no
    // padlock, when planetToUnlock finds no current planet.
    const bool rewarded = placement == game::MainMenuAdManager::kPlacement;
    headings(scene, card, rewarded);
    Image* lock = planetRow(scene, card, planetToUnlock(placement));

    // The buttons draw 64 high but take presses over 88, the kit's minimum. Skip's centre, 44
    // below the card's top, puts the upper edge of that area exactly on the card's edge.
    SponsorCardParts parts;
    // On a rewarded card, skipping says what it costs.
    parts.skip = &control(scene, card, rewarded ? TextId::SponsorCardSkipReward : TextId::SponsorCardSkip,
                          {.name = "Skip",
                           .at = anchor::topRight,
                           .size = {440, 64},
                           .offset = {-250, -44},
                           .role = family::kSecondary});
    bind(*parts.skip, {Key::Escape}, {GamepadButton::B});
    // Nothing in this function hides Close while the count runs; the caller gets it through
    // parts.close.
    parts.close = &control(
        scene, card, TextId::SponsorCardClose,
        {.name = "Close", .at = anchor::bottom, .size = {250, 64}, .offset = {0, 64}, .role = kAccent});
    // Once the count is over Close is the card's only control, so it takes Skip's keys as well.
    bind(*parts.close, {Key::Enter, Key::Escape}, {GamepadButton::A, GamepadButton::B});
    // Made from a plain string, so it carries no MultilingualText and its words come from
    // showCountdown alone. It stays blank until the first call.
    Text& count = label(
        scene, card, "",
        {.name = "Countdown", .at = anchor::bottom, .size = {700, 40}, .offset = {0, 136}, .fontSize = 28});
    // A reference to the button itself, so the callback does not depend on the local parts, which
    // is gone after the return.
    Button& skip = *parts.skip;
    // Zero and negative values both end the count. The callback refers to the card's own objects,
    // so it must not be called once they are destroyed.
    parts.showCountdown = [&count, &skip, lock](int secondsLeft) {
        if (secondsLeft > 0) {
            count.setText(withNumber(TextId::SponsorCardCountdown, secondsLeft));
            return;
        }
        // Watched to the end: the reward is earned, so the padlock opens and there is nothing
        // left to skip.
        count.setText(text(TextId::SponsorCardThanks));
        // This is one-way: a later call with a positive number changes the text but brings back
        // neither Skip nor the closed padlock.
        skip.gameObject().setActive(false);
        if (lock) lock->sprite = sprite(SpriteKind::OpenLock);
    };
    return parts;
}

} // namespace ob::scenes

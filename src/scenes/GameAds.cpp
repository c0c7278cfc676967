#include "scenes/GameAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/services/AdManager.h"
#include "game/services/ShowDelayedAd.h"
#include "platform/ads/Advertising.h"
#include "scenes/UiKit.h"

namespace ob::scenes {

namespace {
// English until the table of texts exists.
constexpr const char* kAdFollows = "A short ad follows. It helps us!";
constexpr const char* kTapToStart = "Tap to play again";
} // namespace

void placeGameAds(Scene& scene, GameObject& gameOver) {
    GameObject& holder = scene.createObject("AdManager");
    game::AdManager& ads = holder.addComponent<game::AdManager>();
    ads.testMode = Advertising::settings().testMode;
    ads.adPrefab = &scene.addTemplate("AdPrefab", [](Scene& s) -> GameObject& {
        GameObject& copy = s.createObject("AdPrefab");
        copy.addComponent<game::ShowDelayedAd>();
        return copy;
    });
    // Both lines sit under the game-over title; the advertisement's end swaps one for the other.
    ads.ThisAdHelpUs =
        &label(scene, gameOver, "ThisAdHelpUs", kAdFollows, anchor::bottom, {500, 30}, {0, -22}, 22).gameObject();
    GameObject& tap =
        label(scene, gameOver, "TapToStart", kTapToStart, anchor::bottom, {500, 30}, {0, -22}, 22).gameObject();
    tap.setActive(false);
    ads.TapToStart = &tap;
}

} // namespace ob::scenes

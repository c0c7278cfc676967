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
// The start button's own "Tap to start" hint.
GameObject* startHint(Scene& scene) {
    GameObject* start = scene.find("StartButton");
    if (!start) return nullptr;
    // Direct children are enough, as the HUD parents the hint straight to the button; both names
    // must match the ones given there.
    for (Transform* child : start->transform().children())
        if (child->gameObject().name() == "Hint") return &child->gameObject();
    return nullptr;
}
} // namespace

void placeGameAds(Scene& scene, GameObject& gameOver) {
    GameObject& holder = scene.createObject("AdManager");
    game::AdManager& ads = holder.addComponent<game::AdManager>();
    ads.tuning.testMode = Advertising::settings().testMode;
    ads.wiring.adTemplate = &scene.addTemplate("AdPrefab", [](Scene& s) -> GameObject& {
        GameObject& copy = s.createObject("AdPrefab");
        copy.addComponent<game::ShowDelayedAd>();
        return copy;
    });
    // With the game-over screen, under the start button's hint, until the advertisement closes; on
    // a plate of its own, over the planet.
    GameObject& notice =
        element(scene, gameOver,
                {.name = "ThisAdHelpUs", .at = anchor::center, .size = {580, 48}, .offset = {0, -356}});
    plate(scene, notice, {.name = "Back", .at = anchor::center, .size = {580, 48}});
    label(scene, notice, game::TextId::AdFollows,
          {.name = "Text", .at = anchor::center, .size = {560, 40}, .fontSize = kSmallestText});
    ads.wiring.adHelpsUsNotice = &notice;
    ads.wiring.tapToStart = startHint(scene);
}

} // namespace ob::scenes

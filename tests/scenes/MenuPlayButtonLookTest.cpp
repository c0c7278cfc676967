// The menu's play button: "Play" and "Completed" sit in the button's middle; for a locked planet the
// label moves aside for the video icon and stays clear of it. Every text fits in every language.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/SceneNames.h"
#include "game/text/Texts.h"
#include "platform/language/SystemLanguage.h"
#include "scenes/Scenes.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace ob::scenes {
namespace {

// Loads the main menu in a test world and measures the play button's label against its
// surroundings. It reads the button as the menu opens, hands it a locked planet and reads it
// again, then lays out three texts in each language without showing them. The steps build on one
// another: the label box used for the last part is the one left by the locked planet.
TEST(MenuPlayButtonLookTest, LabelIsCentredUnlessTheLockIconShowsAndEveryTextFits) {
    test::GameWorld world;
    registerScenes();
    world.engine().loadSceneNow(game::kMainMenuScene);
    world.frames(2);
    const game::MainMenuPlayButton* button = game::MainMenuPlayButton::Instance;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->text(), nullptr);
    ASSERT_NE(button->wiring.lockedIcon, nullptr);
    const auto* face = button->gameObject().getComponent<UiRect>();
    const auto* label = button->text()->gameObject().getComponent<UiRect>();
    const auto* icon = button->wiring.lockedIcon->getComponent<UiRect>();
    ASSERT_TRUE(face && label && icon);

    ASSERT_FALSE(button->wiring.lockedIcon->activeSelf()) << "the menu opens on a planet free from the start";
    const Rect buttonBox = face->screenRect();
    // Compares centres, not edges, so the label may be narrower than the button. With a button at
    // x 100 and 200 wide, the label's middle may lie from 199.5 to 200.5.
    EXPECT_NEAR(label->screenRect().x + label->screenRect().width / 2, buttonBox.x + buttonBox.width / 2,
                0.5f)
        << "\"Play\" shows without the icon, off the button's middle";

    game::DummyPlanet* locked = nullptr;
    std::vector<game::DummyPlanet*> planets;
    world.scene().findComponents(planets);
    // Keeps the last match, since the loop has no break. Both conditions must hold: a locked
    // planet whose progress has reached 1 is passed over.
    for (game::DummyPlanet* planet : planets)
        if (!planet->unlocked() && planet->progressPercent() < 1) locked = planet;
    ASSERT_NE(locked, nullptr);
    game::MainMenuPlayButton::Instance->changeSelectedPlanet(locked);
    world.frames(1);
    ASSERT_TRUE(button->wiring.lockedIcon->activeSelf());
    const Rect iconBox = icon->screenRect();
    EXPECT_GE(label->screenRect().x, iconBox.x + iconBox.width) << "a long text would run under the icon";

    const Text& text = *button->text();
    const TextStyle style{text.fontSize, text.alignment, text.wrap, text.lineSpacing};
    // Local units, not the screen pixels compared above, and taken while the icon shows, so "Play"
    // is held to this box too.
    const Rect box = label->localRect();
    std::vector<GlyphQuad> quads;
    // Language::Other serves as the end mark, so a language declared after it would go unmeasured.
    for (int l = 0; l < static_cast<int>(Language::Other); ++l) {
        const auto language = static_cast<Language>(l);
        for (game::TextId id :
             {game::TextId::MenuPlay, game::TextId::MenuCompleted, game::TextId::MenuWatchAd}) {
            const std::string_view shown = game::Texts::get(id, language);
            // Only the returned size matters here; quads is just the output the layout call asks
            // for.
            const Vector2 used =
                TextLayout::layout(text.font ? *text.font : FontAtlas::shared(), shown, style, box, quads);
            EXPECT_TRUE(used.x <= box.width + 0.5f && used.y <= box.height + 0.5f)
                << "\"" << shown << "\" needs " << used.x << " x " << used.y << ", the label is " << box.width
                << " x " << box.height;
        }
    }
}

} // namespace
} // namespace ob::scenes

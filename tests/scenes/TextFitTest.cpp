// Every text in every language draws with the font's own glyphs, and every label of every scene
// holds its text, in each of the eight languages, on a 16:9 and on a 20:9 phone screen. Checked
// from the layout the labels themselves use.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "game/menus/SceneNames.h"
#include "game/planet/SavedKeys.h"
#include "game/text/MultiLanguajeText.h"
#include "game/text/Texts.h"
#include "platform/language/SystemLanguage.h"
#include "scenes/Scenes.h"
#include "scenes/SponsorCardLook.h"
#include "scenes/UiKit.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace ob::scenes {
namespace {

constexpr Language kLanguages[] = {Language::English, Language::Spanish,    Language::French,  Language::German,
                                   Language::Russian, Language::Portuguese, Language::Italian, Language::Dutch};

std::string pathOf(const Transform& t) {
    return t.parent() ? pathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

TEST(TextGlyphTest, EveryTextOfEveryLanguageHasItsGlyphs) {
    FontAtlas& font = FontAtlas::shared();
    ASSERT_TRUE(font.loaded());
    for (Language language : kLanguages)
        for (int id = 0; id < game::kTextCount; ++id) {
            const std::string_view text = game::Texts::get(static_cast<game::TextId>(id), language);
            for (std::size_t i = 0; i < text.size();) {
                const char32_t c = TextLayout::decode(text, i);
                if (c == U'\n') continue;
                EXPECT_TRUE(font.hasGlyph(c)) << "text " << id << " in " << SystemLanguage::code(language)
                                              << " needs U+" << std::hex << static_cast<unsigned>(c);
            }
        }
}

struct Screen2 {
    int width, height;
};

class TextFitTest : public ::testing::TestWithParam<std::tuple<std::string_view, Screen2>> {
protected:
    // The sponsor card is built only when it is shown: build both kinds, the countdown running.
    static void sponsorCards(Scene& scene) {
        for (std::string_view placement : {"video", "rewardedVideo"}) {
            GameObject& root = canvas(scene, std::string("Sponsor ") + std::string(placement));
            GameObject& card = scene.createObject("Card", &root.transform());
            card.addComponent<UiRect>().stretch();
            const SponsorCardParts parts = buildSponsorCard(scene, card, placement);
            if (parts.showCountdown) parts.showCountdown(placement == "video" ? 5 : 0);
        }
    }

    // Lays out what each label of the tree shows in `language` and reports the ones it overflows.
    void checkTree(const Transform& node, Language language, std::vector<GlyphQuad>& quads) {
        const GameObject& object = node.gameObject();
        const auto* label = object.getComponent<Text>();
        const auto* rect = object.getComponent<UiRect>();
        if (label && rect) {
            const auto* localized = object.getComponent<game::MultiLanguajeText>();
            // A label not yet shown has not chosen its text: take the one it will show.
            const std::string& shown = localized ? localized->textFor(language) : label->text();
            if (!shown.empty()) {
                const Rect box = rect->localRect();
                const TextStyle style{label->fontSize, label->alignment, label->wrap, label->lineSpacing};
                const Vector2 used =
                    TextLayout::layout(label->font ? *label->font : FontAtlas::shared(), shown, style, box, quads);
                constexpr float kSlack = 0.5f;
                EXPECT_TRUE(used.x <= box.width + kSlack && used.y <= box.height + kSlack)
                    << pathOf(node) << " in " << SystemLanguage::code(language) << ": \"" << shown << "\" needs "
                    << used.x << " x " << used.y << ", the label is " << box.width << " x " << box.height;
            }
        }
        for (const Transform* child : node.children()) checkTree(*child, language, quads);
    }
};

TEST_P(TextFitTest, EveryLabelHoldsItsTextInEveryLanguage) {
    const auto [sceneName, screen] = GetParam();
    std::vector<GlyphQuad> quads;
    for (Language language : kLanguages) {
        test::GameWorld world;
        Screen::setSize(screen.width, screen.height);
        SystemLanguage::setOverride(language);
        registerScenes();
        world.engine().loadSceneNow(sceneName);
        world.frames(2);
        if (sceneName == game::kGameScene) sponsorCards(world.scene());
        world.frames(1);
        for (const Transform* root : world.scene().roots()) checkTree(*root, language, quads);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextFitTest,
                         ::testing::Combine(::testing::Values(game::kSplashScene, game::kMainMenuScene,
                                                              game::kGameScene),
                                            ::testing::Values(Screen2{1280, 720}, Screen2{2400, 1080})),
                         [](const auto& param) {
                             std::string name(std::get<0>(param.param));
                             std::erase(name, ' ');
                             return name + std::to_string(std::get<1>(param.param).width);
                         });

} // namespace
} // namespace ob::scenes

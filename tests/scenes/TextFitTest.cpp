// Every text in every language draws with the font's own glyphs, and every label of every scene
// holds its text and is large enough to read, in each of the eight languages, on a 16:9 desktop
// window and on a 20:9 phone screen. Checked from the layout the labels themselves use.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "game/enemies/Enemy.h"
#include "game/menus/SceneNames.h"
#include "game/saved/SavedKeys.h"
#include "game/text/MultilingualText.h"
#include "game/text/Texts.h"
#include "platform/language/SystemLanguage.h"
#include "scenes/Scenes.h"
#include "scenes/SponsorCardLook.h"
#include "scenes/UiKit.h"
#include "support/GameWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace ob::scenes {
namespace {

constexpr auto kLanguages = gameLanguages();

bool onCanvas(const Transform& t) {
    for (const Transform* up = &t; up; up = up->parent())
        if (up->gameObject().getComponent<Canvas>()) return true;
    return false;
}

// Builds the path from the root down, so a failure names the label's place in the tree: a child B
// of a root A gives "A/B".
std::string pathOf(const Transform& t) {
    return t.parent() ? pathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

TEST(TextGlyphTest, EveryTextOfEveryLanguageHasItsGlyphs) {
    FontAtlas& font = FontAtlas::shared();
    ASSERT_TRUE(font.loaded());
    for (Language language : kLanguages)
        for (int id = 0; id < game::kTextCount; ++id) {
            const std::string_view text = game::Texts::get(static_cast<game::TextId>(id), language);
            // The loop has no step of its own: decode moves i past the character it reads, which
            // may take several bytes.
            for (std::size_t i = 0; i < text.size();) {
                const char32_t c = TextLayout::decode(text, i);
                // A line feed only breaks the line, so the font needs no glyph for it.
                if (c == U'\n') continue;
                // The text's number is written before std::hex takes effect, so it stays decimal
                // while the character's code is in hexadecimal.
                EXPECT_TRUE(font.hasGlyph(c)) << "text " << id << " in " << SystemLanguage::code(language)
                                              << " needs U+" << std::hex << static_cast<unsigned>(c);
            }
        }
}

// A screen and the smallest capital a player reads on it, in its pixels: the same angle of view at
// a phone's 30 cm and a desktop's 60 cm. A 6.5-inch 2400x1080 phone has 0.0627 mm a pixel and needs
// 1.65 mm (12 sp at the phone page's 3 pixels a CSS pixel: an em of 36 pixels); a 1280x720 window
// on a 24-inch 1920x1080 monitor has 0.277 mm a pixel and needs 3.3 mm.
struct Screen2 {
    int width, height;
    float smallestCap;
};
constexpr Screen2 kDesktop{1280, 720, 3.3f / 0.277f};
constexpr Screen2 kPhone{2400, 1080, 1.65f / 0.0627f};

struct ShownLabel {
    const Text& label;
    const UiRect& rect;
    const std::string& shown;
    std::string path;
};

class TextFitTest : public ::testing::TestWithParam<std::tuple<std::string_view, Screen2>> {
protected:
    // The sponsor card is built only when it is shown: build both kinds, the countdown running.
    static void sponsorCards(Scene& scene) {
        // Each kind gets a canvas of its own.
        for (std::string_view placement : {"video", "rewardedVideo"}) {
            GameObject& root = canvas(scene, std::string("Sponsor ") + std::string(placement));
            GameObject& card = scene.createObject("Card", &root.transform());
            card.addComponent<UiRect>().stretch();
            const SponsorCardParts parts = buildSponsorCard(scene, card, placement);
            // showCountdown can be empty, so it is tested before the call. The "video" card is
            // measured with 5 on its countdown, the other one with 0.
            if (parts.showCountdown) parts.showCountdown(placement == "video" ? 5 : 0);
        }
    }

    // An enemy hit where its shield shrugs the shot off puts its "immune" label on the screen.
    static void immuneLabel(Scene& scene) {
        for (const Transform* root : scene.roots())
            if (auto* enemy = root->gameObject().getComponent<game::Enemy>()) {
                enemy->showImmunity();
                return;
            }
    }

    // Calls `check` with every label of the tree that shows a text in `language`, shown or not yet.
    // A pooled label outside every canvas is not on the screen until it is placed under one.
    template <class Check>
    static void forEachLabel(const Transform& node, Language language, const Check& check) {
        const GameObject& object = node.gameObject();
        const auto* label = object.getComponent<Text>();
        const auto* rect = object.getComponent<UiRect>();
        if (label && rect && onCanvas(node)) {
            const auto* localized = object.getComponent<game::MultilingualText>();
            // A label not yet shown has not chosen its text: take the one it will show.
            const std::string& shown = localized ? localized->textFor(language) : label->text();
            if (!shown.empty()) check(ShownLabel{*label, *rect, shown, pathOf(node)});
        }
        for (const Transform* child : node.children())
            forEachLabel(*child, language, check);
    }

    // Every label of the scene under test in each language, as the scene shows it on the screen.
    template <class Check> void forEachLabelOfEveryLanguage(const Check& check) {
        const auto [sceneName, screen] = GetParam();
        for (Language language : kLanguages) {
            test::GameWorld world;
            Screen::setSize(screen.width, screen.height);
            SystemLanguage::setOverride(language);
            registerScenes();
            world.engine().loadSceneNow(sceneName);
            world.frames(2);
            if (sceneName == game::kGameScene) {
                sponsorCards(world.scene());
                immuneLabel(world.scene());
            }
            world.frames(1);
            for (const Transform* root : world.scene().roots())
                forEachLabel(*root, language, [&](const ShownLabel& shown) { check(shown, language); });
        }
    }
};

TEST_P(TextFitTest, EveryLabelHoldsItsTextInEveryLanguage) {
    std::vector<GlyphQuad> quads;
    forEachLabelOfEveryLanguage([&quads](const ShownLabel& l, Language language) {
        const Rect box = l.rect.localRect();
        const TextStyle style{l.label.fontSize, l.label.alignment, l.label.wrap, l.label.lineSpacing};
        const Vector2 used = TextLayout::layout(l.label.font ? *l.label.font : FontAtlas::shared(), l.shown,
                                                style, box, quads);
        constexpr float kSlack = 0.5f;
        EXPECT_TRUE(used.x <= box.width + kSlack && used.y <= box.height + kSlack)
            << l.path << " in " << SystemLanguage::code(language) << ": \"" << l.shown << "\" needs "
            << used.x << " x " << used.y << ", the label is " << box.width << " x " << box.height;
    });
}

TEST_P(TextFitTest, EveryLabelIsLargeEnoughToRead) {
    const Screen2 screen = std::get<1>(GetParam());
    FontAtlas& font = FontAtlas::shared();
    const FontAtlas::Glyph* capital = font.glyph(U'H');
    ASSERT_NE(capital, nullptr);
    forEachLabelOfEveryLanguage([&](const ShownLabel& l, Language language) {
        // Screen pixels a canvas unit, as the label's own placement scales it.
        const float pixels = std::abs(l.label.transform().lossyScale().y);
        const float cap = l.label.fontSize * pixels * capital->max.y;
        EXPECT_GE(cap, screen.smallestCap)
            << l.path << " in " << SystemLanguage::code(language) << " at " << screen.width << "x"
            << screen.height << ": size " << l.label.fontSize << " draws capitals " << cap << " pixels high, "
            << screen.smallestCap << " are the least a player reads";
    });
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextFitTest,
                         ::testing::Combine(::testing::Values(game::kSplashScene, game::kMainMenuScene,
                                                              game::kGameScene),
                                            ::testing::Values(kDesktop, kPhone)),
                         [](const auto& param) {
                             std::string name(std::get<0>(param.param));
                             std::erase(name, ' ');
                             return name + std::to_string(std::get<1>(param.param).width);
                         });

} // namespace
} // namespace ob::scenes

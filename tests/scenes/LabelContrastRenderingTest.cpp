// Every label a player reads stands out from what is behind it by at least 4.5:1 (WCAG's contrast
// of text), measured on the pixels the GL backend draws: each label drawn and not drawn, its text
// pixels against the same pixels without it. In the Game scene the sun's flare, an explosion or
// the planet can pass behind any label, so there the labels are also measured with white, the
// brightest a pixel gets, behind the interface and the labels that follow things in the scene.
// Without a display these tests are skipped.
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/ImmuneText.h"
#include "game/menus/SceneNames.h"
#include "game/menus/SceneTransition.h"
#include "game/menus/Settings.h"
#include "game/menus/SettingsScreen.h"
#include "game/panels/ObjectsInformation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/powerups/SlowMotionSlider.h"
#include "game/powerups/UnlimitedAmmoSlider.h"
#include "game/powerups/UnlimitedEnergySlider.h"
#include "game/saved/SavedKeys.h"
#include "platform/ads/SponsorCardService.h"
#include "scenes/Scenes.h"
#include "scenes/SponsorCardLook.h"
#include "scenes/UiKit.h"
#include "support/ColourVision.h"
#include "support/DrawnWorldTest.h"
#include "support/GameWorld.h"
#include "support/GlTestContext.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace ob::scenes {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kLeastContrast = 4.5f;

float luminance(const test::Pixel& p) {
    return test::luminance(test::linearFromSrgb(
        static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g), static_cast<std::uint8_t>(p.b)));
}

float median(std::vector<float> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::string pathOf(const Transform& t) {
    return t.parent() ? pathOf(*t.parent()) + "/" + t.gameObject().name() : t.gameObject().name();
}

struct ContrastCase {
    const char* name;
    std::string_view scene;
    // Seconds the scene runs before it is shown as the case wants it.
    float settle;
    std::function<void(test::GameWorld&)> show;
    // Labels that must be among the ones measured, so that no case passes on an empty screen.
    std::vector<std::string> expected;
    // Only the labels under this object are read now (the rest fade in with the scene).
    std::string_view within = {};
};

bool isGame(const ContrastCase& c) {
    return c.scene == game::kGameScene;
}

void startPlaying(test::GameWorld& world) {
    world.startGame();
    world.advance(1);
}

// The sponsor card as its service opens it, above every canvas of the scene; `watched` lets its
// count of real seconds run out.
void showSponsorCard(test::GameWorld& world, SponsorCardService& cards, std::string_view placement,
                     bool watched) {
    cards.initialize("", true);
    cards.load(placement);
    cards.show(placement, {});
    if (watched) world.advance(SponsorCardService::kCountdownSeconds + 1);
}

SponsorCardService& sponsorCards() {
    static SponsorCardService service{buildSponsorCard};
    return service;
}

GameObject* findAnywhere(Scene& scene, std::string_view name) {
    std::vector<Transform*> open;
    for (Transform* root : scene.roots())
        open.push_back(root);
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == name) return &t->gameObject();
        for (Transform* child : t->children())
            open.push_back(child);
    }
    ADD_FAILURE() << "no object named " << name;
    return nullptr;
}

void setActive(Scene& scene, std::string_view name, bool active) {
    if (GameObject* object = findAnywhere(scene, name)) object->setActive(active);
}

// The paused screen open on one of its pages.
void openSettings(test::GameWorld& world, std::size_t page) {
    game::Settings::Instance->togglePositioned();
    world.advance(1.5f);
    if (auto* screen = game::Settings::Instance->gameObject().getComponentInChildren<game::SettingsScreen>())
        screen->showPage(page);
}

const std::vector<ContrastCase>& cases() {
    static const std::vector<ContrastCase> list = {
        // While the game loads, before it is ready.
        {"SplashNotice", game::kSplashScene, 0, [](test::GameWorld&) {}, {"Text", "Loading"}},
        {"SplashDifficulty",
         game::kSplashScene,
         1,
         [](test::GameWorld& world) {
             setActive(world.scene(), "UseHeadPhones", false);
             setActive(world.scene(), "SelectDificulty", true);
         },
         {"Title", "Label"}},
        {"Menu",
         game::kMainMenuScene,
         6,
         [](test::GameWorld&) {},
         {"Title", "MusicLabel", "PlanetName", "Caption", "Figure"}},
        {"MenuLoading",
         game::kMainMenuScene,
         6,
         [](test::GameWorld& world) {
             // The way into a game: the black comes up with the loading bar over it.
             if (GameObject* fade = findAnywhere(world.scene(), "Fade"))
                 if (auto* black = fade->getComponent<Image>()) black->color = Color(0, 0, 0, 0.4f);
             setActive(world.scene(), "LoadingBar", true);
         },
         {"Loading"}},
        {"GameOpeningFade", game::kGameScene, 0.3f, [](test::GameWorld&) {}, {"Hint"}, "Canvas/StartButton"},
        {"GameStart",
         game::kGameScene,
         6,
         [](test::GameWorld&) {},
         {"LivesLabel", "Score", "Figure", "MusicLabel", "Hint"}},
        {"GameLastLifeDamagedPowerUps",
         game::kGameScene,
         6,
         [](test::GameWorld& world) {
             startPlaying(world);
             game::PlayerHearts::Instance->setLives(1);
             game::PlayerHearts::Instance->wiring.text->setText("x1");
             game::PlayerController::Instance->takeDamage(60);
             game::SlowMotionSlider::Instance->enable(10, game::SpecialType::SlowMotion);
             game::UnlimitedAmmoSlider::Instance->enable(10, game::SpecialType::UnlimitedAmmo);
             game::UnlimitedEnergySlider::Instance->enable(10, game::SpecialType::UnlimitedEnergy);
         },
         {"LivesLabel", "Figure", "Score", "MusicLabel"}},
        {"GameLifeLost",
         game::kGameScene,
         6,
         [](test::GameWorld& world) {
             startPlaying(world);
             setActive(world.scene(), "LifeLost", true);
         },
         {"Caption"}},
        {"GameHint",
         game::kGameScene,
         6,
         [](test::GameWorld& world) {
             startPlaying(world);
             game::ObjectsInformation::Instance->showGenericEnemy();
             world.advance(20);
         },
         {"Title", "Body"}},
        {"GameOver",
         game::kGameScene,
         6,
         [](test::GameWorld& world) {
             setActive(world.scene(), "GameOver", true);
             setActive(world.scene(), "ThisAdHelpUs", true);
         },
         {"Title", "Text"}},
        {"GameImmune",
         game::kGameScene,
         6,
         [](test::GameWorld& world) {
             for (Transform* root : world.scene().roots())
                 if (auto* enemy = root->gameObject().getComponent<game::Enemy>()) {
                     enemy->transform().setPosition({0, 120, 0});
                     enemy->showImmunity();
                     // Held where it appears: it rises a step every frame.
                     std::vector<game::ImmuneText*> rising;
                     world.scene().findComponents(rising);
                     for (game::ImmuneText* label : rising)
                         label->setEnabled(false);
                     break;
                 }
         },
         {"Label"}},
        {"VideoCard",
         game::kGameScene,
         6,
         [](test::GameWorld& world) { showSponsorCard(world, sponsorCards(), "video", false); },
         {"Tag", "Title", "Line", "Name", "Progress", "Countdown"}},
        {"RewardedCard",
         game::kMainMenuScene,
         6,
         [](test::GameWorld& world) { showSponsorCard(world, sponsorCards(), "rewardedVideo", true); },
         {"Tag", "Title", "Line", "Countdown"}},
        {"SettingsDisplay",
         game::kGameScene,
         6,
         [](test::GameWorld& world) { openSettings(world, 0); },
         {"Title", "Label", "Caption", "On", "Off", "Value"}},
        {"SettingsSound",
         game::kGameScene,
         6,
         [](test::GameWorld& world) { openSettings(world, 1); },
         {"Caption", "Value"}},
        {"SettingsControls",
         game::kMainMenuScene,
         6,
         [](test::GameWorld& world) { openSettings(world, 2); },
         {"Title", "Caption", "Value", "On", "Off"}},
        {"SettingsGeneral",
         game::kGameScene,
         6,
         [](test::GameWorld& world) { openSettings(world, 3); },
         {"Caption", "Value", "On", "Label"}},
    };
    return list;
}

// The game's name is a logotype.
bool exempt(const Text& label, const std::string&) {
    return label.text() == "ORBITAL BLOOM";
}

class LabelContrastRenderingTest : public test::DrawnWorldTest<::testing::TestWithParam<std::size_t>> {
protected:
    void TearDown() override {
        Time::setTimeScale(1);
        DrawnWorldTest::TearDown();
    }

    // Draws a frame in which nothing moves and reads it back.
    test::FramePixels draw() {
        world.frame(0);
        test::FramePixels pixels;
        EXPECT_TRUE(pixels.read(*backend));
        return pixels;
    }

    // Every label shown on the screen that a player reads now: on a card over the scene (a modal
    // canvas: the sponsor card, the open settings), only the card's.
    std::vector<Text*> shownLabels(const ContrastCase& c) {
        std::string_view within = c.within;
        for (const Transform* root : world.scene().roots())
            if (const auto* over = root->gameObject().getComponent<Canvas>(); over && over->modal)
                within = root->gameObject().name();
        std::vector<Text*> labels;
        std::vector<Text*> all;
        world.scene().findComponents(all);
        for (Text* label : all) {
            const std::string path = pathOf(label->transform());
            if (!label->isActiveAndEnabled() || label->text().empty() || label->color.a <= 0) continue;
            if (exempt(*label, path) || !path.starts_with(within)) continue;
            const auto* rect = label->gameObject().getComponent<UiRect>();
            if (!rect) continue;
            const Rect box = rect->screenRect();
            if (box.x + box.width <= 0 || box.y + box.height <= 0 || box.x >= kWidth || box.y >= kHeight)
                continue;
            labels.push_back(label);
        }
        return labels;
    }

    // The contrast of a label's text pixels against the same pixels without it; 0 when it draws
    // nothing that can be told from its background.
    float measure(Text& label, const test::FramePixels& with) {
        label.setEnabled(false);
        const test::FramePixels without = draw();
        label.setEnabled(true);
        const Rect box = label.gameObject().getComponent<UiRect>()->screenRect();
        const int x0 = std::max(0, static_cast<int>(box.x)),
                  x1 = std::min(kWidth, static_cast<int>(box.x + box.width));
        const int y0 = std::max(0, static_cast<int>(box.y)),
                  y1 = std::min(kHeight, static_cast<int>(box.y + box.height));
        struct Sample {
            int difference;
            float text, behind;
        };
        std::vector<Sample> samples;
        int strongest = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Read back as GL keeps them, the bottom row first, as screen points count.
                const test::Pixel a = with.at(x, y), b = without.at(x, y);
                const int difference =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (difference == 0) continue;
                samples.push_back({difference, luminance(a), luminance(b)});
                strongest = std::max(strongest, difference);
            }
        // The glyphs' cores, where the text covers its pixels whole, not their soft edges.
        std::vector<float> text, behind;
        for (const Sample& s : samples)
            if (s.difference * 10 >= strongest * 8) {
                text.push_back(s.text);
                behind.push_back(s.behind);
            }
        if (strongest < 8 || text.empty()) return 0;
        return test::contrastRatio(median(text), median(behind));
    }

    void measureEveryLabel(const ContrastCase& c, const char* behind, std::set<std::string>& measured) {
        const test::FramePixels with = draw();
        for (Text* label : shownLabels(c)) {
            const std::string path = pathOf(label->transform());
            const float ratio = measure(*label, with);
            measured.insert(label->gameObject().name());
            EXPECT_GE(ratio, kLeastContrast) << c.name << ", " << behind << ": " << path << " \""
                                             << label->text() << "\" stands out " << ratio << ":1";
        }
    }
};

TEST_P(LabelContrastRenderingTest, EveryLabelStandsOutFromWhatIsBehindIt) {
    const ContrastCase& c = cases()[GetParam()];
    // Every weapon unlocked and the first planet restored: the whole interface is there.
    game::save(game::keys::firstEnemyAwake, 1);
    game::save(game::keys::unlockLaser, 1);
    game::savePlanetPercent(game::keys::kStartingPlanet, 1);
    game::save(game::keys::planetToLoad, "planetice");
    registerScenes();
    world.engine().loadSceneNow(c.scene);
    world.advance(c.settle);
    c.show(world);
    world.systems().render.setBackend(backend);
    world.frames(2);
    // Frames of no time from here on, so the scene behind holds still between two draws.
    Time::setTimeScale(0);

    std::set<std::string> measured;
    measureEveryLabel(c, "the scene behind", measured);
    if (isGame(c)) {
        // Under the labels that follow things in the scene as well, as the flare would be.
        GameObject& root = canvas(world.scene(), "WhiteBehind", -1);
        GameObject& area = fill(world.scene(), root, "White");
        area.getComponent<UiRect>()->layer = UiLayer::World;
        area.addComponent<Image>().raycastTarget = false;
        measureEveryLabel(c, "white behind the interface", measured);
    }
    for (const std::string& name : c.expected)
        EXPECT_TRUE(measured.count(name)) << c.name << ": " << name << " was not on the screen";
}

// An empty progress bar still shows where it will fill: the edge of the drawn bar stands out from
// the space around it by at least 3:1, WCAG's contrast for the parts of a control.
TEST_F(LabelContrastRenderingTest, AnEmptyProgressBarShowsAgainstSpace) {
    const struct {
        std::string_view scene;
        const char* bar;
    } bars[] = {{game::kMainMenuScene, "Canvas/PlanetProgress/ProgressBar"},
                {game::kGameScene, "Canvas/Score/ProgressBar"}};
    for (const auto& b : bars) {
        test::GameWorld barWorld;
        Screen::setSize(kWidth, kHeight);
        registerScenes();
        barWorld.engine().loadSceneNow(b.scene);
        barWorld.advance(6);
        barWorld.systems().render.setBackend(backend);
        barWorld.frames(2);
        test::FramePixels frame;
        ASSERT_TRUE(frame.read(*backend));
        barWorld.systems().render.setBackend(nullptr);
        const GameObject* track = nullptr;
        std::vector<UiRect*> rects;
        barWorld.scene().findComponents(rects);
        for (const UiRect* rect : rects)
            if (pathOf(rect->transform()) == b.bar) track = &rect->gameObject();
        ASSERT_NE(track, nullptr) << b.bar;
        const Rect box = track->getComponent<UiRect>()->screenRect();
        // The outermost two pixels of the bar and whatever frames it, against a band of space
        // a few pixels out, along its top and bottom edges.
        std::vector<float> edge, space;
        for (int x = static_cast<int>(box.x) + 4; x < static_cast<int>(box.x + box.width) - 4; ++x)
            for (const float y : {box.y - 1, box.y - 2, box.y + box.height, box.y + box.height + 1}) {
                edge.push_back(luminance(frame.at(x, static_cast<int>(y))));
                const float out = y < box.y ? y - 6 : y + 6;
                space.push_back(luminance(frame.at(x, static_cast<int>(out))));
            }
        const float ratio = test::contrastRatio(median(edge), median(space));
        RecordProperty(std::string(b.scene == game::kGameScene ? "game" : "menu"), std::to_string(ratio));
        EXPECT_GE(ratio, 3.f) << b.bar << " at 0 %: its edge stands out " << ratio << ":1 from space";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelContrastRenderingTest,
                         ::testing::Range<std::size_t>(0, cases().size()),
                         [](const auto& param) { return std::string(cases()[param.param].name); });

} // namespace
} // namespace ob::scenes

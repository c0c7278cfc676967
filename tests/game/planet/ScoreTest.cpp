// The progress label: its text by language, following every change, and its bar following the
// planet's progress.
#include "game/planet/Score.h"

#include "PlanetScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/planet/PlanetController.h"
#include "platform/language/SystemLanguage.h"
#include "platform/prefs/Preferences.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ob::game {
namespace {

struct LabelCase {
    const char* locale;
    const char* text;
    // Makes the test framework print the locale for a case.
    friend void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.locale; }
};

class ScoreLabelTest : public ::testing::TestWithParam<LabelCase> {};

// A scene of one progress label, its text set in the scene to "Scene label".
Text& loadLabel(test::GameWorld& world) {
    // The build fills this pointer through a captured reference and has run when load returns. The
    // returned reference stays good while the world keeps this scene.
    Text* label = nullptr;
    world.load([&](Scene& s) {
        GameObject& object = s.createObject("Score");
        label = &object.addComponent<Text>("Scene label");
        // This scene has no bar and no planet, so the label's text has to work without either of
        // them.
        object.addComponent<Score>();
    });
    return *label;
}

TEST_P(ScoreLabelTest, FollowsTheDeviceLanguage) {
    test::GameWorld world;
    // The language is set before the scene is loaded, so the label meets it from its first frame.
    SystemLanguage::setOverride(SystemLanguage::fromLocale(GetParam().locale));
    const Text& label = loadLabel(world);
    world.frames(1);
    EXPECT_EQ(label.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreLabelTest,
                         ::testing::Values(LabelCase{"en_US.UTF-8", "Progress of the planet"},
                                           LabelCase{"es_ES.UTF-8", "Progreso del planeta"},
                                           LabelCase{"fr_FR.UTF-8", "Le progrès de la planète"},
                                           LabelCase{"ru_RU.UTF-8", "Прогресс планеты"},
                                           LabelCase{"pt_BR.UTF-8", "O progresso do planeta"},
                                           LabelCase{"de_DE.UTF-8", "Der Fortschritt des Planeten"},
                                           LabelCase{"it_IT.UTF-8", "Il progresso del pianeta"},
                                           LabelCase{"nl_NL.UTF-8", "Vooruitgang van de planeet"},
                                           // Any other language keeps the text of the scene.
                                           LabelCase{"ja_JP.UTF-8", "Scene label"}),
                         [](const ::testing::TestParamInfo<LabelCase>& language) {
                             // Uses the two language letters, such as "en", as the test name. The
                             // full locale contains a dot and a hyphen, which are not allowed
                             // there, and the letters must differ between cases.
                             return std::string(language.param.locale).substr(0, 2);
                         });

// The scene's own text has to be remembered: after English and German have both replaced it,
// switching to a language without a translation brings "Scene label" back.
TEST(ScoreTest, TheLabelFollowsEveryChangeOfLanguage) {
    test::GameWorld world;
    const Text& label = loadLabel(world);
    world.frames(1);
    EXPECT_EQ(label.text(), "Progress of the planet");
    SystemLanguage::setOverride(Language::German);
    world.frames(1);
    EXPECT_EQ(label.text(), "Der Fortschritt des Planeten");
    SystemLanguage::setOverride(Language::Other);
    world.frames(1);
    EXPECT_EQ(label.text(), "Scene label");
}

// One saved point of four gives 0.25, and each further point adds another 0.25 as soon as it is
// made, without waiting for a frame. The instance and its slider are checked before the first
// frame, so both must be set while the scene loads.
TEST(ScoreTest, TheBarFollowsThePlanetFromTheStartAndAfterEveryPoint) {
    test::GameWorld world;
    // Written before the scene exists, because the planet reads its count during the load.
    world.preferences().setInt("planettest", 1);
    PlanetScene scene(world, {.nature = {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}}});
    EXPECT_EQ(Score::Instance, scene.score);
    EXPECT_EQ(scene.score->slider(), scene.progressBar);
    world.frames(1);
    EXPECT_FLOAT_EQ(scene.progressBar->value(), 0.25f);
    scene.planet->addToProgress(1);
    EXPECT_FLOAT_EQ(scene.progressBar->value(), 0.5f);
    scene.planet->addToProgress(1);
    EXPECT_FLOAT_EQ(scene.progressBar->value(), 0.75f);
}

} // namespace
} // namespace ob::game

// A language chosen in the settings reaches every label at once: after the choice, each label of
// the menu and of the game (before play, and in play with a hint panel and the settings open)
// shows what it shows in a visit that began in that language.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/menus/SceneNames.h"
#include "game/menus/Settings.h"
#include "game/panels/ObjectsInformation.h"
#include "game/text/LanguageChoice.h"
#include "platform/language/SystemLanguage.h"
#include "scenes/Scenes.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ob::scenes {
namespace {

using Labels = std::vector<std::pair<std::string, std::string>>;

void collect(const Transform& node, const std::string& parentPath, Labels& labels) {
    const GameObject& object = node.gameObject();
    if (!object.activeSelf()) return;
    const std::string path = parentPath + "/" + object.name();
    if (const auto* text = object.getComponent<Text>()) labels.emplace_back(path, text->text());
    if (const auto* text = object.getComponent<WorldText>()) labels.emplace_back(path, text->text());
    for (const Transform* child : node.children())
        collect(*child, path, labels);
}

// Every label on show, by its place in the scene. A hidden label takes the language when it is shown.
Labels labelsOf(Scene& scene) {
    Labels labels;
    for (const Transform* root : scene.roots())
        collect(*root, "", labels);
    return labels;
}

struct Visit {
    std::string_view scene;
    bool play; // start a game, play a little, then open a hint panel and the settings
};

// A visit begun in `first`, in which the player turns to `then` in the settings at the end.
Labels visit(const Visit& how, Language first, Language then) {
    test::GameWorld world;
    SystemLanguage::setOverride(std::nullopt);
    game::LanguageChoice::choose(first);
    registerScenes();
    world.engine().loadSceneNow(how.scene);
    world.frames(2);
    game::Settings* settings = game::Settings::Instance;
    if (!settings) return {};
    if (how.play) {
        world.startGame();
        world.advance(3);
        if (game::ObjectsInformation::Instance) game::ObjectsInformation::Instance->showGenericEnemy();
        settings->togglePositioned();
        world.frames(1);
    }
    while (game::LanguageChoice::stored() != then)
        settings->chooseNextLanguage();
    world.frames(1);
    return labelsOf(world.scene());
}

class LanguageSwitchTest : public ::testing::TestWithParam<std::tuple<Visit, Language>> {};

TEST_P(LanguageSwitchTest, EveryLabelFollowsAChoiceMadeInTheSettings) {
    const auto [how, language] = GetParam();
    const Labels switched = visit(how, Language::English, language);
    const Labels fresh = visit(how, language, language);
    ASSERT_FALSE(fresh.empty()) << "the scene has a settings panel";
    ASSERT_EQ(switched.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_EQ(switched[i], fresh[i]) << "still showing its first language";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LanguageSwitchTest,
    ::testing::Combine(::testing::Values(Visit{game::kMainMenuScene, false}, Visit{game::kGameScene, false},
                                         Visit{game::kGameScene, true}),
                       ::testing::Values(Language::German, Language::Russian, Language::French)),
    [](const auto& param) {
        const Visit& how = std::get<0>(param.param);
        std::string name(how.scene);
        std::erase(name, ' ');
        if (how.play) name += "InPlay";
        return name + std::string(SystemLanguage::code(std::get<1>(param.param)));
    });

} // namespace
} // namespace ob::scenes

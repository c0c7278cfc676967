// The language chosen in the settings: its key, its cycle, and labels that follow it.
#include "game/text/LanguageChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/text/MultilingualText.h"
#include "game/text/Texts.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Checks how a language choice passes through the preferences store, SystemLanguage and the labels
// on screen. choose stores a code and takes effect at once, while apply reads the store back as a
// launch does. Both change state shared by the whole process, so each test starts with the
// language override cleared. Tests of labels build a small scene with a Text and a
// MultilingualText on one object.
class LanguageChoiceTest : public ::testing::Test {
protected:
    // Runs after world is constructed, so the override is cleared last.
    LanguageChoiceTest() { SystemLanguage::setOverride(std::nullopt); }
    test::GameWorld world;
};

TEST_F(LanguageChoiceTest, AnEmptyStoreFollowsTheDeviceAndAChoiceIsStoredAsItsCode) {
    LanguageChoice::apply();
    EXPECT_EQ(SystemLanguage::current(), SystemLanguage::device());
    EXPECT_EQ(LanguageChoice::stored(), std::nullopt);

    LanguageChoice::choose(Language::German);
    EXPECT_EQ(world.preferences().getString("language", "?"), "de");
    EXPECT_EQ(SystemLanguage::current(), Language::German);
    // Forgets the choice in memory but not in the store, so apply can get German only from the
    // saved code.
    SystemLanguage::setChoice(std::nullopt);
    LanguageChoice::apply(); // as at the next launch
    EXPECT_EQ(SystemLanguage::current(), Language::German);

    LanguageChoice::choose(std::nullopt);
    // The key holds an empty string; a missing key would return the "?" default.
    EXPECT_EQ(world.preferences().getString("language", "?"), "");
    EXPECT_EQ(SystemLanguage::current(), SystemLanguage::device());
}

TEST_F(LanguageChoiceTest, AnUnknownStoredCodeFollowsTheDeviceWithAWarning) {
    world.preferences().setString("language", "xx");
    LanguageChoice::apply();
    EXPECT_EQ(SystemLanguage::current(), SystemLanguage::device());
    EXPECT_EQ(
        world.countLog(LogLevel::Warning,
                       "The stored language 'xx' is not one of the game's; following the device language"),
        1);
}

// A stored value is whatever the file holds: it reaches the log escaped and cut, and once.
TEST_F(LanguageChoiceTest, AStoredValueReachesTheLogSafelyAndOnce) {
    // The second value needs its length, 10, or the string would end at the zero byte as "xx". The
    // last keeps 40 characters and gives the full size in bytes.
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {std::string("xx\0 hidden", 10), "xx\\x00 hidden"},
        {"two\nlines", "two\\nlines"},
        {std::string(10'000'000, 'z'), std::string(40, 'z') + "\u2026 (10000000 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        world.clearLog();
        world.preferences().setString("language", c.stored);
        LanguageChoice::apply();
        // A second read of the same value must add no second warning.
        LanguageChoice::stored(); // the settings panel reads it again
        EXPECT_EQ(world.countLog(LogLevel::Warning,
                                 "The stored language '" + c.shown +
                                     "' is not one of the game's; following the device language"),
                  1);
        EXPECT_EQ(world.log().size(), 1u);
    }
}

TEST_F(LanguageChoiceTest, TheRowCyclesThroughTheDeviceAndTheEightLanguages) {
    std::optional<Language> choice;
    std::vector<std::string> labels;
    // The label is taken before each step, so ten labels cover nine steps: the device, eight
    // languages and the device again.
    for (int i = 0; i < 10; ++i, choice = LanguageChoice::next(choice))
        labels.push_back(LanguageChoice::label(choice));
    EXPECT_EQ(labels, (std::vector<std::string>{"Device", "English", "Español", "Français", "Deutsch",
                                                "Русский", "Português", "Italiano", "Nederlands", "Device"}));
}

TEST_F(LanguageChoiceTest, ScreenLabelsFollowANewChoice) {
    Text* label = nullptr;
    world.load([&](Scene& s) {
        GameObject& object = s.createObject("Label");
        label = &object.addComponent<Text>();
        object.addComponent<MultilingualText>().tuning.texts = Texts::inEveryLanguage(TextId::GameOver);
    });
    LanguageChoice::choose(Language::Russian);
    world.frames(1);
    EXPECT_EQ(label->text(), "КОНЕЦ ИГРЫ");
    // A second change shows that the label keeps following, not just the first time.
    LanguageChoice::choose(Language::Spanish);
    world.frames(1);
    EXPECT_EQ(label->text(), "FIN DEL JUEGO");
}

TEST_F(LanguageChoiceTest, ALabelHiddenAtAChoiceShowsItFromTheMomentItIsShownAgain) {
    GameObject* object = nullptr;
    Text* label = nullptr;
    world.load([&](Scene& s) {
        object = &s.createObject("Label");
        label = &object->addComponent<Text>();
        object->addComponent<MultilingualText>().tuning.texts = Texts::inEveryLanguage(TextId::GameOver);
    });
    world.frames(1);
    object->setActive(false);
    LanguageChoice::choose(Language::German);
    // A frame passes while the label is inactive and cannot update itself.
    world.frames(1);
    object->setActive(true);
    // No frame has run since setActive, so the new text must be set during activation itself.
    EXPECT_EQ(label->text(), "SPIEL VORBEI") << "before its first frame on show";
}

} // namespace
} // namespace ob::game

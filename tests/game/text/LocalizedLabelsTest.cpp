// The two localised labels: which text each shows per language, the screen label's
// self-removal, and the 3D label's slow motion and shrinking.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/text/MultilingualText.h"
#include "game/text/SlowMotionLabel.h"
#include "game/text/Texts.h"
#include "platform/language/SystemLanguage.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ob::game {
namespace {

// The two expectations are separate because the labels part ways for a language without its own
// text: under ja_JP the screen label falls back to "en", while the scene label keeps the "scene
// set-up" it started with.
struct LanguageCase {
    const char* locale;
    const char* screenText; // what MultilingualText shows
    const char* sceneText; // what SlowMotionLabel shows
    // GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its
    // locale instead of as raw bytes.
    friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.locale; }
};

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {};

// Each language's text is its own code, so a crossed language shows at once.
PerLanguage<std::string> byCode() {
    return PerLanguage<std::string>::from(
        [](Language language) { return std::string(SystemLanguage::code(language)); });
}

TEST_P(LanguageTableTest, BothLabelsShowTheirLanguagesText) {
    test::GameWorld world;
    // The override has to be in place before load(), because the screen label's text is checked
    // straight after it, before any frame has run.
    SystemLanguage::setOverride(SystemLanguage::fromLocale(GetParam().locale));
    Text* screen = nullptr;
    WorldText* inScene = nullptr;
    world.load([&](Scene& s) {
        GameObject& a = s.createObject("Screen");
        // Both labels start with a set-up text that no language uses, so a label that writes
        // nothing can be told from one that writes the wrong language.
        screen = &a.addComponent<Text>("screen set-up");
        a.addComponent<MultilingualText>().tuning.texts = byCode();
        GameObject& b = s.createObject("InScene");
        inScene = &b.addComponent<WorldText>("scene set-up");
        auto& indicator = b.addComponent<SlowMotionLabel>();
        indicator.wiring.text = inScene;
        indicator.tuning.texts = byCode();
    });
    EXPECT_EQ(screen->text(), GetParam().screenText) << "at creation";
    // The scene label gets one frame before its check; unlike the screen label, it is not expected
    // to be right at creation.
    world.frames(1);
    EXPECT_EQ(inScene->text(), GetParam().sceneText);
}

// Each case is named by the first two letters of its locale, so "pt_BR.UTF-8" runs as "pt".
// GoogleTest wants these names unique, so a second locale of the same language would need a longer
// name.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTableTest,
    ::testing::Values(LanguageCase{"en_GB.UTF-8", "en", "en"}, LanguageCase{"es_MX.UTF-8", "es", "es"},
                      LanguageCase{"fr_CA.UTF-8", "fr", "fr"}, LanguageCase{"de_AT.UTF-8", "de", "de"},
                      LanguageCase{"ru_RU.UTF-8", "ru", "ru"}, LanguageCase{"pt_BR.UTF-8", "pt", "pt"},
                      LanguageCase{"it_IT.UTF-8", "it", "it"}, LanguageCase{"nl_BE.UTF-8", "nl", "nl"},
                      LanguageCase{"ja_JP.UTF-8", "en", "scene set-up"}),
    [](const ::testing::TestParamInfo<LanguageCase>& c) { return std::string(c.param.locale).substr(0, 2); });

TEST(MultilingualTextTest, RemovesItselfAfterItsTimeOfGameTimeOnlyWhenAsked) {
    test::GameWorld world;
    Text* stayingText = nullptr;
    GameObject* leaving = nullptr;
    world.load([&](Scene& s) {
        GameObject& staying = s.createObject("Staying");
        stayingText = &staying.addComponent<Text>();
        staying.addComponent<MultilingualText>().tuning.texts = Texts::inEveryLanguage(TextId::LifeLost);
        leaving = &s.createObject("Leaving");
        leaving->addComponent<Text>();
        auto& label = leaving->addComponent<MultilingualText>();
        label.tuning.texts = Texts::inEveryLanguage(TextId::LifeLost);
        // Only this label asks to be removed; the staying one keeps the default, which the last
        // checks rely on.
        label.tuning.autoDestroy = true;
    });
    Time::setTimeScale(0.5f); // six seconds of game time take twelve real ones
    // At half speed 11.9 real seconds are 5.95 of game time, just short of six; the 0.2 that
    // follow bring it to 6.05. A label counting real time would already be gone at the first
    // check.
    world.advance(11.9f);
    EXPECT_NE(world.scene().find("Leaving"), nullptr);
    world.advance(0.2f);
    EXPECT_EQ(world.scene().find("Leaving"), nullptr);
    // Sixty more real seconds add thirty of game time, five times the lifetime of the label that
    // left.
    world.advance(60);
    EXPECT_NE(world.scene().find("Staying"), nullptr);
    EXPECT_EQ(stayingText->text(), "A life lost");
    // The time scale is global rather than part of the world, so it is put back to normal speed.
    Time::setTimeScale(1);
}

// A world with one label whose starting scale the test picks, since the scale decides how long the
// final shrinking lasts.
struct IndicatorRig {
    test::GameWorld world;
    SlowMotionLabel* indicator = nullptr;
    explicit IndicatorRig(Vector3 scale) {
        world.load([&](Scene& s) {
            GameObject& object = s.createObject("Indicator");
            object.transform().setLocalScale(scale);
            indicator = &object.addComponent<SlowMotionLabel>();
            indicator->wiring.text = &object.addComponent<WorldText>("hint");
        });
    }
    // Asks the scene by name, because the `indicator` pointer cannot tell whether its object still
    // exists. Check this before using that pointer in a test that lets the label run out.
    bool present() { return world.scene().find("Indicator") != nullptr; }
};

TEST(SlowMotionLabelTest, SlowsTheGameInRealTimeThenShrinksAwayAndRestoresSpeed) {
    IndicatorRig rig({1, 1, 1});
    // The scale falls by about one per real second, so half a second takes it from 1 to about 0.5.
    // By the next check the fall has stopped near 0.3; without that floor it would have reached 0.
    rig.world.advance(0.5f);
    EXPECT_NEAR(Time::timeScale(), 0.5f, 0.02f);
    rig.world.advance(0.5f);
    EXPECT_LE(Time::timeScale(), 0.3f);
    EXPECT_GT(Time::timeScale(), 0.27f) << "the last step goes at most one step below";
    // This makes four real seconds in all (0.5 + 0.5 + 3), the last point at which the label must
    // still have its full size.
    rig.world.advance(3);
    EXPECT_TRUE(rig.present());
    EXPECT_FLOAT_EQ(rig.indicator->transform().localScale().x, 1) << "no shrinking before four real seconds";
    rig.world.advance(2);
    EXPECT_FALSE(rig.present());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(SlowMotionLabelTest, FollowsAChangeOfLanguageWhileItIsUp) {
    IndicatorRig rig({1, 1, 1});
    // The texts are replaced after load(), so this also needs the label to read its table during a
    // frame and not just once at the start.
    rig.indicator->tuning.texts = byCode();
    rig.world.frames(1);
    EXPECT_EQ(rig.indicator->wiring.text->text(), "en");
    // Nothing but the override changes here: the label has to notice the new language by itself
    // within one frame. The "en" check before it proves that "ru" is a real change.
    SystemLanguage::setOverride(Language::Russian);
    rig.world.frames(1);
    EXPECT_EQ(rig.indicator->wiring.text->text(), "ru");
}

TEST(SlowMotionLabelTest, AlreadySlowGameKeepsItsSpeedAndASmallLabelGoesInTheFirstFrameAfterItsTime) {
    IndicatorRig rig({0.5f, 0.5f, 0.5f});
    // 0.2 is already below the 0.3 at which the slowing stops, so the label must neither slow the
    // game further nor lift it to 0.3.
    Time::setTimeScale(0.2f);
    rig.world.advance(3.95f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_TRUE(rig.present());
    rig.world.frames(4); // the last of these is the first frame past four seconds
    EXPECT_FALSE(rig.present());
    // Leaving sets normal speed, not the 0.2 that the label found when it appeared.
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
} // namespace ob::game

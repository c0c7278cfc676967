// The first-time information panels: the set removing itself once every flag is set, panels shown
// together and closed together, the slow-down while a panel arrives, and a panel hiding itself.
#include "game/panels/ObjectsInformation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/enemies/EnemySpawner.h"
#include "game/panels/Positioned.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// Builds a set of ten sliding panels by hand in a test world, then drives it with show calls,
// clicks and frame steps and reads back what is visible, what is active and how fast the game
// clock runs. build() comes first in a test, since it fills the pointers the rest reads, and the
// seen flags have to be saved before it because the set decides at scene start whether to stay.
// The panels put themselves away in the first frame, so tests run one frame before asking for a
// panel.
class ObjectsInformationTest : public ::testing::Test {
protected:
    // The panel set as the scene builds it: ten sliding panels, each with its close button, and
    // the spawner that asks for them.
    ObjectsInformation* build(const Vector3& shownAt = {0, -20, 0}, bool freezeTime = true) {
        // Without clearing, a second build in the same test would append, and panels[0] to
        // panels[9] would still point at the previous scene's objects.
        panels.clear();
        closes.clear();
        world.load([&](Scene& s) {
            GameObject& set = s.createObject("ObjectsInformation");
            for (int i = 0; i < 10; ++i) {
                GameObject& panel = s.createObject("Panel" + std::to_string(i), &set.transform());
                // Pushed in the same pass as the panel, so closes[i] is the button inside
                // panels[i].
                closes.push_back(&s.createObject("Close", &panel.transform()).addComponent<Button>());
                Positioned& slide = panel.addComponent<Positioned>();
                slide.tuning.visiblePosition = shownAt;
                slide.tuning.freezeTimeWhenVisible = freezeTime;
                panels.push_back(&slide);
            }
            information = &set.addComponent<ObjectsInformation>();
            spawner = &s.createObject("EnemySpawner").addComponent<EnemySpawner>();
        });
        // Instance is null once the set has removed itself, while information still holds the
        // address of that component; a test that sets all the flags must go by the return value.
        return ObjectsInformation::Instance;
    }

    // Marks the information flags as seen, apart from the one at index leaveOut. The default of -1
    // matches no index, so all of them are saved.
    void setFlags(int leaveOut = -1) {
        for (std::size_t i = 0; i < keys::informationFlags.size(); ++i)
            if (static_cast<int>(i) != leaveOut) save(keys::informationFlags[i], 1);
    }

    test::GameWorld world;
    ObjectsInformation* information = nullptr;
    EnemySpawner* spawner = nullptr;
    std::vector<Positioned*> panels;
    std::vector<Button*> closes;
};

TEST_F(ObjectsInformationTest, AllTenFlagsSetRemoveTheSetAtSceneStartAndTheSpawnerSkipsThePanels) {
    setFlags();
    EXPECT_EQ(build(), nullptr);
    world.frames(1);
    EXPECT_EQ(world.scene().find("ObjectsInformation"), nullptr);

    // Even a flag that reads as unseen again brings no panel and no write: there is no set.
    world.preferences().setInt("firstRunner", 0);
    EXPECT_EQ(spawner->checkFirstTimeEnemy(Enemy::EnemyType::runner), Enemy::EnemyType::runner);
    // The fallback of -1 tells a missing key from the 0 stored above.
    EXPECT_EQ(world.preferences().getInt("firstRunner", -1), 0);
}

TEST_F(ObjectsInformationTest, AnyNineFlagsSetKeepTheSet) {
    for (int unseen = 0; unseen < 10; ++unseen) {
        SCOPED_TRACE(keys::informationFlags[static_cast<std::size_t>(unseen)].name);
        // The round before saved the flag that this round leaves out: round 0 skips flag 0 but
        // saves flag 1. Without the clear, round 1 would find all ten set and the set would be
        // gone.
        world.preferences().clear();
        setFlags(unseen);
        ObjectsInformation* set = build();
        ASSERT_NE(set, nullptr);
        world.frames(1);
        EXPECT_NE(world.scene().find("ObjectsInformation"), nullptr);
        EXPECT_EQ(set->hintPanels(), panels) << "the panels in hierarchy order";
        EXPECT_EQ(set->closeInfo().size(), 10u);
    }
}

TEST_F(ObjectsInformationTest, PanelsStartHiddenAndShowOnDemand) {
    build();
    world.frames(1);
    for (Positioned* panel : panels)
        EXPECT_FALSE(panel->gameObject().activeSelf()) << "each hides itself at once";
    EXPECT_EQ(Time::timeScale(), 1);
    information->showSlowMotionInformation();
    EXPECT_TRUE(panels[9]->visible);
    EXPECT_TRUE(panels[9]->gameObject().activeSelf());
    EXPECT_FALSE(panels[8]->gameObject().activeSelf());
}

TEST_F(ObjectsInformationTest, APanelShownWhileAnotherIsUpClosesWithItWhicheverCloseIsPressed) {
    // Panels 0 and 3 are the ones raised below; pressing either button has to close both.
    for (std::size_t pressed : {0u, 3u}) {
        SCOPED_TRACE(pressed);
        build();
        world.frames(1);
        information->showGenericEnemy();
        world.advance(0.5f);
        information->showTeleporterEnemy();
        world.advance(0.5f);
        EXPECT_TRUE(panels[0]->visible && panels[3]->visible);
        EXPECT_LT(Time::timeScale(), 1);

        closes[pressed]->click();
        EXPECT_FALSE(panels[0]->visible);
        EXPECT_FALSE(panels[3]->visible);
        // Normal speed returns with the click itself, before the panels have slid away; they go
        // inactive during the two seconds that follow.
        EXPECT_EQ(Time::timeScale(), 1);
        world.advance(2);
        EXPECT_FALSE(panels[0]->gameObject().activeSelf());
        EXPECT_FALSE(panels[3]->gameObject().activeSelf());
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(ObjectsInformationTest, AnArrivingPanelSlowsTheGameByWhatIsLeftOfItsWay) {
    for (bool freeze : {true, false}) {
        SCOPED_TRACE(freeze);
        build({0, -20, 0}, freeze);
        world.frames(1);
        information->showBombInformation();
        // Five times a tenth of a second: half of the way, 10 short of 20.
        world.frame(0.1f);
        EXPECT_NEAR(panels[8]->transform().localPosition().y, -10, 1e-4);
        // With 10 of 20 still to go the remaining share is 0.5, and the clock runs a tenth above
        // that, at 0.6. An arrived panel has a share of 0 and leaves the tenth, as checked at the
        // end.
        EXPECT_NEAR(Time::timeScale(), freeze ? 0.6f : 1.f, 1e-5);
    }
    // Carries on from the last round of the loop, where freeze is false, so the order of the two
    // values matters here.
    world.advance(10);
    EXPECT_EQ(Time::timeScale(), 1) << "without the freeze flag time is left alone";
    build();
    world.frames(1);
    information->showBombInformation();
    world.advance(10);
    EXPECT_NEAR(Time::timeScale(), 0.1f, 0.01) << "a panel that stays up keeps a tenth of normal speed";
}

TEST_F(ObjectsInformationTest, AHiddenPanelDeactivatesOnceWithinOneOfTheOrigin) {
    struct Case {
        float away;
        bool hides;
    };
    for (const Case& c : {Case{0.9f, true}, Case{50, false}}) {
        SCOPED_TRACE(c.away);
        build();
        world.frames(1);
        GameObject& panel = panels[2]->gameObject();
        // The panel deactivated itself in the frame before and gets no update until it is switched
        // on again. It is still not marked visible, so its update slides it back instead of out.
        panel.setActive(true);
        panel.transform().setLocalPosition({0, c.away, 0});
        // A value that neither outcome would produce by itself: it turns to 1 if the panel hides
        // and stays at 0.3 if the panel is still on its way.
        Time::setTimeScale(0.3f);
        world.frames(1);
        EXPECT_EQ(panel.activeSelf(), !c.hides);
        EXPECT_EQ(Time::timeScale(), c.hides ? 1.f : 0.3f);
        EXPECT_LT(panel.transform().localPosition().y, c.away) << "it slides toward the origin";
    }
}

} // namespace
} // namespace ob::game

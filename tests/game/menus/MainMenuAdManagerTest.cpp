// The rewarded advertisement of the real "Main Menu" scene, with the recording advertising
// service: only a finished show unlocks, for good and for the planet it was asked for, with the
// unlock sound and the play text at once.
#include "game/menus/MainMenuAdManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/menus/SceneNames.h"
#include "game/saved/SavedKeys.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/RecordingAdService.h"
#include "platform/ads/SponsorCardService.h"
#include "scenes/Scenes.h"
#include "scenes/SponsorCardLook.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace ob::game {
namespace {

// Opens the main menu with a recording service in place of real advertisements and ends its shows
// by hand. A click goes from the play button through the ad manager to the service; ads.answer()
// sends a result back along the same way, and the tests read the planet's lock, the stored unlock,
// the button text and the sound. The service must be set before the menu loads, because the
// placement is prepared at scene start.
class MainMenuAdManagerTest : public ::testing::Test {
protected:
    MainMenuAdManagerTest() {
        Advertising::setService(&ads);
        savePlanetPercent("planetgreen", 1); // the menu opens on planetice, free from the start
        scenes::registerScenes();
        world.engine().loadSceneNow(kMainMenuScene);
        world.frames(2);
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while ads
    // still exists.
    ~MainMenuAdManagerTest() override { Advertising::setService(nullptr); }

    static MainMenuPlayButton& button() { return *MainMenuPlayButton::Instance; }
    static std::string label() { return button().text() ? button().text()->text() : ""; }
    static bool unlockSoundPlays() { return MainMenuAdManager::Instance->audioSource()->isPlaying(); }
    // Throws on an unknown name, so a test fails with that name in the message instead of going on
    // with a null planet.
    DummyPlanet& planet(std::string_view name) {
        GameObject* object = world.scene().find(name);
        DummyPlanet* found = object ? object->getComponent<DummyPlanet>() : nullptr;
        if (!found) throw std::runtime_error("no menu planet " + std::string(name));
        return *found;
    }
    // Selects a planet and clicks the button, as a tap and a click would.
    void clickOn(DummyPlanet& target) {
        // The selection comes first because the button acts on the planet selected at the moment
        // of the click.
        button().changeSelectedPlanet(&target);
        button().buttonClick();
        world.frames(1);
    }

    // Declared before world and therefore destroyed after it: the scene goes first, the service it
    // may still refer to second.
    RecordingAdService ads;
    test::GameWorld world;
};

TEST_F(MainMenuAdManagerTest, PreparesTheRewardedPlacementAtStart) {
    EXPECT_FALSE(ads.initializations.empty());
    EXPECT_EQ(ads.loads, std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(button().adManager(), MainMenuAdManager::Instance);
}

TEST_F(MainMenuAdManagerTest, OnlyAFinishedShowUnlocksStoresTheLockAndShowsThePlayTextAtOnce) {
    // Finished has to come last. The other two leave the planet locked, so the next round can open
    // a show again, while an unlocked planet would not ask for one.
    for (const ShowResult result : {ShowResult::Skipped, ShowResult::Failed, ShowResult::Finished}) {
        SCOPED_TRACE(static_cast<int>(result));
        DummyPlanet& lava = planet("planetlava");
        clickOn(lava);
        // One open show, not three, in the later rounds: the earlier ones have been answered.
        ASSERT_EQ(ads.openShows(), 1);
        EXPECT_EQ(ads.shows.back(), "rewardedVideo");
        EXPECT_EQ(label(), "Watch an ad to unlock");
        ads.answer(result);
        const bool finished = result == ShowResult::Finished;
        EXPECT_EQ(lava.unlocked(), finished);
        EXPECT_EQ(loadPlanetUnlock("planetlava"), finished ? 1 : 0);
        EXPECT_EQ(unlockSoundPlays(), finished);
        EXPECT_EQ(label(), finished ? "Play" : "Watch an ad to unlock") << "without a new selection";
        EXPECT_EQ(button().unlocked(), finished);
    }
}

TEST_F(MainMenuAdManagerTest, NotReadyShowsNothingAndChangesNothing) {
    // Switched off after the menu has loaded, so the refusal comes at the click and not at the
    // preparation.
    ads.ready = false;
    DummyPlanet& lava = planet("planetlava");
    clickOn(lava);
    clickOn(lava);
    // Two clicks, and neither left a show behind that could be answered later.
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_FALSE(lava.unlocked());
    EXPECT_EQ(loadPlanetUnlock("planetlava"), 0);
    EXPECT_FALSE(unlockSoundPlays());
    EXPECT_EQ(label(), "Watch an ad to unlock") << "the player may click again";
}

TEST_F(MainMenuAdManagerTest, TheRewardGoesToThePlanetOfTheShowThatFinished) {
    DummyPlanet& lava = planet("planetlava");
    DummyPlanet& ochre = planet("planetochre");
    clickOn(lava);
    clickOn(ochre); // a second request while the first is still out
    ASSERT_EQ(ads.openShows(), 2);
    // Answers go to the oldest open show. The planet must be bound to its request: going by the
    // current selection would unlock planetochre here.
    ads.answer(ShowResult::Finished); // the first show, asked for planetlava
    EXPECT_TRUE(lava.unlocked());
    EXPECT_EQ(loadPlanetUnlock("planetlava"), 1);
    EXPECT_FALSE(ochre.unlocked());
    EXPECT_EQ(loadPlanetUnlock("planetochre"), 0);
    ads.answer(ShowResult::Skipped);
    EXPECT_FALSE(ochre.unlocked());
}

TEST_F(MainMenuAdManagerTest, AResultAfterTheMenuIsGoneIsDropped) {
    clickOn(planet("planetlava"));
    ASSERT_EQ(ads.openShows(), 1);
    // Loading the menu again replaces the manager that asked for the show, while the service and
    // its open show live on.
    world.engine().loadSceneNow(kMainMenuScene);
    world.frames(2);
    // True means that the service did have a show to answer, so the unchanged lock below comes
    // from the dropped handler and not from a missing show.
    ASSERT_TRUE(ads.answer(ShowResult::Finished));
    EXPECT_EQ(loadPlanetUnlock("planetlava"), 0) << "the old menu's handler did not run";
    EXPECT_FALSE(planet("planetlava").unlocked());
}

TEST_F(MainMenuAdManagerTest, TheSponsorCardShowsThePlanetItUnlocksFirstWithAPadlock) {
    SponsorCardService sponsorCard(scenes::buildSponsorCard);
    Advertising::setService(&sponsorCard);
    // The menu prepared the recording service when it loaded. This one came later, so it is
    // initialised and loaded by hand before a click can open its card.
    sponsorCard.initialize("1", true);
    sponsorCard.load(MainMenuAdManager::kPlacement);
    clickOn(planet("planetochre"));
    ASSERT_NE(sponsorCard.openCard(), nullptr);
    GameObject* card = world.scene().find("Card");
    ASSERT_NE(card, nullptr);
    // The card's planet slots in their order, and those that carry a padlock.
    std::vector<std::string> slots, locked;
    for (Transform* slot : card->transform().children()) {
        const std::string& name = slot->gameObject().name();
        // rfind with start 0 can match only at the beginning of the name, which makes this a
        // prefix test; other children of the card are passed over.
        if (name.rfind("planet", 0) != 0) continue;
        slots.push_back(name);
        for (Transform* part : slot->children())
            if (part->gameObject().name() == "Lock") locked.push_back(name);
    }
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots.front(), "planetochre");
    EXPECT_EQ(locked, std::vector<std::string>{"planetochre"});
    // sponsorCard ends with this scope, before the fixture does, so the global pointer goes back
    // to a service that lives longer.
    Advertising::setService(&ads);
}

} // namespace
} // namespace ob::game

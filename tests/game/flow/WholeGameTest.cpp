// Whole games in the real "Game" scene: a planet restored kill by kill until it is complete and the
// white fade returns to the menu, its growth replayed in the next run; and a game lost life by
// life, then started again.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/PlayButton.h"
#include "game/panels/ImageOverlay.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// Plays the game scene frame by frame and deals damage directly instead of steering and shooting.
// play() clears information panels before stepping, waitForEnemy() supplies a target, and
// destroy() or hitUntilALifeIsLost() turns it into a kill or a lost life. The helpers reach the
// game through its Instance pointers, so a scene has to be loaded before they are used. Results
// are read both from the live objects and from the stored preferences, which outlast a scene
// change and feed the second run of the same planet.
class WholeGameTest : public ::testing::Test {
protected:
    // Plays on for `seconds`, closing every information panel that comes up, as a player would.
    void play(float seconds) {
        // The cast drops fractions of a frame: 0.5 seconds give 30 frames, and play(1.f / 60),
        // used below for single steps, gives 1.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            // Done before the frame rather than after the loop, because an open panel slows the
            // game clock and would stretch the wait for the next wave.
            closePanels();
            world.frames(1);
        }
    }

    static void closePanels() {
        // The set removes itself when all its panels have been seen, and then there is nothing to
        // close.
        if (!ObjectsInformation::Instance) return;
        for (Positioned* panel : ObjectsInformation::Instance->hintPanels())
            if (panel->visible)
                if (Button* close = panel->gameObject().getComponentInChildren<Button>()) {
                    // One click also closes the other panels that are up, so the walk stops here.
                    // A visible panel without a button is passed over.
                    close->click();
                    return;
                }
    }

    // Plays until an enemy flies, for at most 30 seconds.
    Enemy* waitForEnemy() {
        // Looks before it steps, so an enemy already in flight is returned without a frame
        // passing. After 1800 frames without one the result is null, which callers have to check.
        for (int i = 0; i < 30 * 60; ++i) {
            for (GameObject* object : EnemySpawner::Instance->enemiesInScene())
                if (Enemy* enemy = object->getComponent<Enemy>();
                    enemy && enemy->isAlive() && object->activeSelf())
                    return enemy;
            play(1.f / 60);
        }
        return nullptr;
    }

    // Hits an enemy until it dies; the shock wave gets through every kind of shield.
    static void destroy(Enemy& enemy) {
        // The limit of 200 hits turns an enemy that will not die into a failed check in the caller
        // instead of an endless loop.
        for (int hit = 0; hit < 200 && enemy.isAlive(); ++hit)
            enemy.takeDamage(PlayerController::damage, DamageSource::ShockWave);
    }

    // Hits the ship as enemy fire would, until its health runs out.
    static void hitUntilALifeIsLost(PlayerController& ship, const PlayerHearts& hearts) {
        // The count is remembered so that the loop ends with the very hit that costs a life; one
        // call takes one life. If 100 hits are not enough, the caller sees it in the unchanged
        // number.
        const int lives = hearts.lives();
        for (int hit = 0; hit < 100 && hearts.lives() == lives; ++hit)
            ship.takeDamage(10);
    }

    // Finds the nature object closest to the ship, measured in a straight line, or null if the
    // list is empty. It has to be called before the kill, because the kill wakes that object. On a
    // tie the earlier entry wins.
    static GameObject* nearestDormant() {
        const Vector3 ship = PlayerController::Instance->transform().position();
        GameObject* nearest = nullptr;
        float best = 0;
        for (GameObject* object : PlanetController::Instance->natureObjects()) {
            const float distance = math::distance(ship, object->transform().position());
            // The first object is taken whatever its distance, so best may start at 0 without
            // shutting out the rest.
            if (!nearest || distance < best) {
                nearest = object;
                best = distance;
            }
        }
        return nearest;
    }

    // Counts scene roots only; an object of that name below a parent is not included.
    int copiesNamed(const std::string& name) {
        int count = 0;
        for (const Transform* root : world.scene().roots())
            count += root->gameObject().name() == name;
        return count;
    }

    test::GameWorld world;
};

TEST_F(WholeGameTest, KillsRestoreThePlanetUntilItIsCompleteAndTheNextRunReplaysIt) {
    // Five spots, each about 80 from the origin: for {60, 50, 20} the sum of squares is 6500,
    // whose root is about 80.6. Five objects make each kill worth a fifth of the planet.
    world.usePlanet("planetfive", {{0, 80, 0}, {-40, 69, 0}, {60, 50, 20}, {0, -80, 0}, {20, 0, -78}});
    world.loadGame();
    world.frames(2);
    // Usable only while this scene lives. After the return to the menu Instance is null, and the
    // second run takes a reference of its own.
    PlanetController& planet = *PlanetController::Instance;
    ASSERT_EQ(planet.planetTag(), "planetfive");
    ASSERT_EQ(planet.natureObjectsLength(), 5);
    const std::vector<GameObject*> nature = planet.natureObjects();
    world.startGame();

    for (int kill = 1; kill <= 5; ++kill) {
        SCOPED_TRACE(kill);
        Enemy* enemy = waitForEnemy();
        ASSERT_NE(enemy, nullptr);
        // Asked before the enemy dies: afterwards the object has already grown.
        GameObject* expected = nearestDormant();
        destroy(*enemy);
        ASSERT_FALSE(enemy->isAlive());
        ASSERT_EQ(planet.activeNatureObjects().size(), static_cast<std::size_t>(kill));
        EXPECT_EQ(planet.activeNatureObjects().back(), expected) << "the nearest dormant object grows";
        EXPECT_TRUE(expected->activeSelf());
        EXPECT_EQ(world.preferences().getInt("planetfive", -1), kill);
        // The share is kills over objects, so the second kill stores 2 as the count and 0.4 here.
        EXPECT_EQ(world.preferences().getFloat("planetfivepercent", -1), static_cast<float>(kill) / 5.f);
        EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 0);
    }
    // Five of five already reads as 1, yet the game goes on; completion takes one point more than
    // there are objects.
    EXPECT_EQ(world.preferences().getFloat("planetfivepercent", -1), 1.f);
    EXPECT_TRUE(EnemySpawner::Instance->inGame());

    // The sixth point completes the planet.
    Enemy* last = waitForEnemy();
    ASSERT_NE(last, nullptr);
    destroy(*last);
    EXPECT_EQ(world.preferences().getInt("planetfive", -1), 6);
    // The count goes on to 6 but the share stays at 1 rather than 6 / 5 = 1.2.
    EXPECT_EQ(world.preferences().getFloat("planetfivepercent", -1), 1.f);
    EXPECT_TRUE(EnemySpawner::Instance->enemiesInScene().empty());
    EXPECT_FALSE(EnemySpawner::Instance->inGame());
    EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 1);
    EXPECT_EQ(MusicController::Instance->wiring.musicVolumeSlider->value(), 0);
    EXPECT_EQ(MusicController::Instance->audioSource()->volume, 0) << "the slider silences the music";

    world.frames(1);
    GameObject* fade = world.scene().findWithTag("overlayImage");
    ASSERT_NE(fade, nullptr);
    ImageOverlay* overlay = fade->getComponent<ImageOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_TRUE(overlay->fadeIn());
    float brightness = overlay->opacity();
    int frames = 0;
    // Bounded at 30 seconds, so a fade that leads nowhere ends in the scene check after the loop
    // instead of hanging.
    while (world.scene().name() == "Game" && frames < 30 * 60) {
        play(1.f / 60);
        ++frames;
        // Asked again because the step above may have changed the scene, and the overlay belongs
        // to the old one. brightness is a copy, so its last value can still be read after the
        // change.
        if (world.scene().name() == "Game") {
            EXPECT_GE(overlay->opacity(), brightness) << "the screen only whitens";
            brightness = overlay->opacity();
        }
    }
    EXPECT_EQ(world.scene().name(), "Main Menu");
    EXPECT_GT(brightness, 0.9f) << "the menu comes once the screen is white";
    EXPECT_EQ(PlanetController::Instance, nullptr);

    // The next run of the same planet, with the same store.
    world.loadGame();
    world.frames(1);
    PlanetController& again = *PlanetController::Instance;
    EXPECT_EQ(again.absoluteProgress(), 6);
    EXPECT_TRUE(again.activeNatureObjects().empty());
    // The names are written down while nothing has grown yet, to compare with the order in which
    // the replay wakes the objects.
    std::vector<std::string> listed;
    for (const GameObject* object : again.natureObjects())
        listed.push_back(object->name());
    world.advance(0.5f);
    std::vector<std::string> replayed;
    for (const GameObject* object : again.activeNatureObjects())
        replayed.push_back(object->name());
    // Six points are stored for five objects, so the replay has to end with the list and not with
    // the count.
    EXPECT_EQ(replayed, listed) << "every object grows again, in list order";
    EXPECT_EQ(world.preferences().getInt("planetfive", -1), 6) << "a replay saves nothing";
    EXPECT_EQ(copiesNamed("LevelComplete(Clone)"), 0);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
}

TEST_F(WholeGameTest, AGameLostLifeByLifeEndsAndTheNextGameInTheSameSceneHasThreeLives) {
    world.loadGame();
    world.frames(2);
    world.startGame();
    PlayerController& ship = *PlayerController::Instance;
    PlayerHearts& hearts = *PlayerHearts::Instance;
    ASSERT_EQ(hearts.lives(), 3);

    for (int lost = 1; lost <= 3; ++lost) {
        SCOPED_TRACE(lost);
        // Four seconds give the ship time to come back after the life lost in the round before;
        // the checks that follow make sure it did before it is hit again.
        play(4);
        ASSERT_TRUE(ship.alive());
        ASSERT_TRUE(ship.inGame());
        hitUntilALifeIsLost(ship, hearts);
        EXPECT_EQ(hearts.lives(), 3 - lost);
        // The text follows the count: after the second loss 3 - 2 leaves "x1".
        EXPECT_EQ(hearts.wiring.text->text(), "x" + std::to_string(3 - lost));
        EXPECT_TRUE(EnemySpawner::Instance->enemiesInScene().empty()) << "a lost life clears the sky";
    }
    EXPECT_FALSE(ship.inGame());
    EXPECT_TRUE(ship.wiring.gameOverPanel->activeSelf());
    EXPECT_TRUE(PlayButton::Instance->gameObject().activeSelf()) << "the start button comes back";
    EXPECT_FALSE(EnemySpawner::Instance->inGame());
    EXPECT_EQ(MusicController::Instance->index(), 0) << "the menu track plays";
    play(3);
    EXPECT_TRUE(EnemySpawner::Instance->enemiesInScene().empty()) << "no waves after the game is over";

    world.startGame();
    // No scene is loaded in between, so ship and hearts are the same objects as before, and the
    // start itself has to restore the lives, the text and the running state.
    EXPECT_EQ(hearts.lives(), 3);
    EXPECT_EQ(hearts.wiring.text->text(), "x3");
    EXPECT_TRUE(ship.inGame());
    EXPECT_TRUE(ship.alive());
    EXPECT_TRUE(EnemySpawner::Instance->inGame());
    EXPECT_FALSE(PlayButton::Instance->gameObject().activeSelf());
    play(4);
    EXPECT_FALSE(EnemySpawner::Instance->enemiesInScene().empty()) << "the waves come again";
    hitUntilALifeIsLost(ship, hearts);
    EXPECT_EQ(hearts.lives(), 2);
    EXPECT_TRUE(ship.inGame()) << "one life lost is not the end of the new game";
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
}

} // namespace
} // namespace ob::game

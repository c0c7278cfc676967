// Pickups in the real "Game" scene: only the ship collects them, each kind's first spawn claims its
// flag and shows its panel, the barrel poisons by difficulty, and they leave the play area at -60.
#include "PowerUpScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemySpawner.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/SlowMotionSlider.h"
#include "game/powerups/SpecialObject.h"
#include "game/powerups/UnlimitedAmmoSlider.h"
#include "game/powerups/UnlimitedEnergySlider.h"
#include "game/saved/SavedKeys.h"

#include <gtest/gtest.h>
#include <string_view>

namespace ob::game {
namespace {

struct Kind {
    std::string_view tag;
    SpecialType type;
    const IntKey* flag;
    std::size_t panel;
    // A function and not a stored pointer, because the table is built before any scene exists;
    // calling it when needed finds the bar of the scene then loaded.
    PowerUpSlider* (*bar)(); // the timer bar it runs, none for the barrel
};

// The panel numbers are positions in hintPanels(), so they depend on the order of that list. The
// barrel stays in the last row, since its poison could otherwise still be running in a later round
// of the first test.
const Kind kKinds[] = {
    {poolTags::SlowMotionPowerUp, SpecialType::SlowMotion, &keys::firstTime, 9,
     []() -> PowerUpSlider* { return SlowMotionSlider::Instance; }},
    {poolTags::AmmoPowerUp, SpecialType::UnlimitedAmmo, &keys::firstAmmo, 6,
     []() -> PowerUpSlider* { return UnlimitedAmmoSlider::Instance; }},
    {poolTags::EnergyPowerUp, SpecialType::UnlimitedEnergy, &keys::firstEnergy, 7,
     []() -> PowerUpSlider* { return UnlimitedEnergySlider::Instance; }},
    {poolTags::HazardBarrel, SpecialType::HazardBarrel, &keys::firstTimeBarrel, 5,
     []() -> PowerUpSlider* { return nullptr; }},
};

TEST(PickupTest, EachTemplateCarriesItsKindAndBarAndOnlyTheShipCollectsIt) {
    PowerUpScene game;
    // A solid body that is not the ship, like an enemy passing through a pickup.
    GameObject& stranger = game.world.scene().createObject("Stranger");
    stranger.addComponent<Rigidbody>().isKinematic = true;
    stranger.addComponent<BoxCollider>().size = {3, 3, 3};
    const Vector3 away{20, 110, 0};
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.tag);
        stranger.transform().setPosition(away);
        GameObject& pickup = game.spawn(kind.tag, away);
        const SpecialObject* special = pickup.getComponent<SpecialObject>();
        ASSERT_NE(special, nullptr);
        EXPECT_EQ(special->tuning.type, kind.type);
        // For the barrel both sides are null: it must carry no bar at all.
        EXPECT_EQ(special->slider(), kind.bar());
        const Vector3 rates = special->rotationRates();
        // Every axis has a rate of its own, so all three are checked, with both ends of the range
        // allowed.
        for (float rate : {rates.x, rates.y, rates.z}) {
            EXPECT_GE(rate, 55);
            EXPECT_LE(rate, 70);
        }
        game.world.frames(6);
        EXPECT_TRUE(pickup.activeSelf()) << "untouched by anything but the ship";
        EXPECT_LT(pickup.transform().position().x, away.x) << "drifting along -x";
        if (PowerUpSlider* bar = kind.bar()) {
            EXPECT_FALSE(bar->active());
        }
        // Checked for every kind, as no pickup may touch the ship's state before it is collected.
        EXPECT_FALSE(game.ship().poisoned());
        // Switched off so that only the pickup dropped on the ship is in play for the second half.
        pickup.setActive(false);

        // The slow-motion bar from the first round is still running in the later ones, so time
        // goes at half speed and a contact can take more frames than usual.
        GameObject& caught = game.collect(kind.tag);
        EXPECT_FALSE(caught.activeSelf()) << "collected by the ship";
        if (PowerUpSlider* bar = kind.bar()) {
            EXPECT_TRUE(bar->active());
            EXPECT_EQ(bar->type(), kind.type);
            EXPECT_FLOAT_EQ(bar->duration(), 10);
        } else {
            EXPECT_TRUE(game.ship().poisoned());
        }
    }
}

TEST(PickupTest, TheFirstSpawnOfEachKindClaimsItsFlagAndShowsItsPanelCollectedOrNot) {
    // Leaves the information flags unset, which also keeps the panels in the scene.
    PowerUpScene game(false);
    ObjectsInformation* panels = ObjectsInformation::Instance;
    ASSERT_NE(panels, nullptr);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.tag);
        // Read before the spawn, so the 1 found afterwards can only come from the spawn itself.
        EXPECT_EQ(load(*kind.flag), 0);
        GameObject& first = game.spawn(kind.tag, {40, 110, 0});
        EXPECT_EQ(load(*kind.flag), 1) << "written at the spawn, never collected";
        EXPECT_TRUE(panels->hintPanels()[kind.panel]->visible);
        // Taken away uncollected, so the claim is shown to depend on the spawn alone.
        first.setActive(false);
        panels->hideInformation();
        // hideInformation() only starts the panel on its way out; its object must be inactive by
        // the end of these two seconds.
        game.world.advance(2);
        EXPECT_FALSE(panels->hintPanels()[kind.panel]->gameObject().activeSelf());

        game.spawn(kind.tag, {40, 110, 0}).setActive(false);
        EXPECT_FALSE(panels->hintPanels()[kind.panel]->visible) << "the second spawn shows nothing";
    }
}

TEST(PickupTest, AFirstSlowMotionAfterTheFirstKillShowsNoPanel) {
    PowerUpScene game(false);
    // The slow-motion pickup shares this flag with the first kill, so writing it by hand stands in
    // for that kill.
    save(keys::firstTime, 1); // the first kill ever writes it
    game.spawn(poolTags::SlowMotionPowerUp, {40, 110, 0});
    EXPECT_FALSE(ObjectsInformation::Instance->hintPanels()[9]->visible);
}

TEST(PickupTest, TheBarrelPoisonsForTwoSecondsOverTheDifficultysMultiplier) {
    struct Case {
        const char* name;
        float multiplier;
        float perFrame;
    };
    // The multiplier divides both strength and length: 0.06 / 1.5 = 0.04 a frame for 2 / 1.5 =
    // 1.33 s, 0.06 / 1.2 = 0.05 for 1.67 s, and 0.06 for the full 2 s.
    for (const Case& c :
         {Case{"Easy", 1.5f, 0.04f}, Case{"Hard", 1.2f, 0.05f}, Case{"Legendary", 1, 0.06f}}) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no poison or multiplier is carried over from the one
        // before.
        PowerUpScene game;
        // Set ahead of the pickup, so that the poison starts with this difficulty.
        EnemySpawner::Instance->setDelayMultiplier(c.multiplier);
        game.collect(poolTags::HazardBarrel);
        PlayerController& ship = game.ship();
        ASSERT_TRUE(ship.poisoned());
        EXPECT_NEAR(ship.damageOverTime(), c.perFrame, 1e-6);
        // The two checks close in on the end from both sides. With 1.5 the ship must still be
        // poisoned after about 1.23 s and free at about 1.43 s, around the expected 1.33 s.
        game.world.advance(2 / c.multiplier - 0.1f);
        EXPECT_TRUE(ship.poisoned());
        game.world.advance(0.2f);
        EXPECT_FALSE(ship.poisoned());
    }
}

TEST(PickupTest, APickupAtMinusSixtyStaysForThatFrameAndLeavesBelowIt) {
    PowerUpScene game;
    // The bomb has its own component, apart from the two SpecialObject pickups, so the limit is
    // checked for both kinds of code.
    for (std::string_view tag : {poolTags::AmmoPowerUp, poolTags::HazardBarrel, poolTags::NuclearBomb}) {
        SCOPED_TRACE(tag);
        // Frames of a sixteenth of a second drift 0.75 exactly, so the pickup lands on -60 itself.
        GameObject& pickup = game.spawn(tag, {-58.5f, 60, 0});
        game.world.frames(2, 16);
        // Exact comparison is right here: -58.5 and steps of 0.75 have no rounding in binary, and
        // -58.5 - 0.75 - 0.75 is -60.
        EXPECT_EQ(pickup.transform().position().x, -60);
        EXPECT_TRUE(pickup.activeSelf());
        // The limit itself still counts as inside. The third frame moves the pickup to -60.75, and
        // it is switched off in that same frame.
        game.world.frames(1, 16);
        EXPECT_FALSE(pickup.activeSelf()) << "back in its pool";
    }
}

} // namespace
} // namespace ob::game

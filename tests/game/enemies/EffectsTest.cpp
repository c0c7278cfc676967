// The short-lived effects: explosions that hide after two seconds of game time with their pitch on
// the time scale, the exploder's swelling blast, the rising immune label and HideInSeconds.
#include "EnemyScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/ExplosionObject.h"
#include "game/enemies/HideInSeconds.h"
#include "game/enemies/ShieldExplosionDamage.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace ob::game {
namespace {

// One physics step per frame at this rate, so damage dealt per step can be counted in frames.
constexpr int kStepFps = 50;
const Vector3 kHere{5, 110, 0};

// One second of mono silence: 8000 samples at 8000 Hz.
std::shared_ptr<AudioClip> silence(const char* name) {
    return AudioClip::fromSamples(name, std::vector<std::int16_t>(8000, 0), 1, 8000);
}

// A ship, a pooler with an explosion and an exploder's blast (one copy each) and an object that
// hides itself.
class EffectsTest : public ::testing::Test {
protected:
    // Has to run before anything else in a test, since ship, pooler and hider are null until then.
    // The clips are passed on as raw pointers, so the caller keeps them alive; an empty list
    // leaves an explosion with its source's own clip.
    void build(std::vector<AudioClip*> clips = {}) {
        world.load([this, clips](Scene& s) {
            GameObject& body = s.createObject("Ship");
            body.setTag("Player");
            body.transform().setPosition(kHere);
            body.addComponent<Rigidbody>().isKinematic = true;
            body.addComponent<BoxCollider>().size = {2, 2, 2};
            ship = &body.addComponent<PlayerController>();

            const Template& explosion = s.addTemplate("Explosion", [this, clips](Scene& sc) -> GameObject& {
                GameObject& o = sc.createObject("Explosion");
                o.addComponent<AudioSource>().clip = ownClip.get();
                o.addComponent<ExplosionObject>().wiring.clips = clips;
                return o;
            });
            const Template& blast = s.addTemplate("ShieldExplosionDamage", [this](Scene& sc) -> GameObject& {
                GameObject& o = sc.createObject("ShieldExplosionDamage");
                o.addComponent<MeshRenderer>(nullptr, std::make_shared<Material>(ShaderKind::Shield));
                auto& volume = o.addComponent<SphereCollider>();
                volume.isTrigger = true;
                volume.radius = 1;
                o.addComponent<AudioSource>().clip = ownClip.get();
                o.addComponent<ShieldExplosionDamage>();
                return o;
            });
            pooler = &s.createObject("ObjectPooler").addComponent<ObjectPooler>();
            // With one copy per pool, a spawn after the previous effect has hidden reuses the same
            // object. The tests that spawn in rounds rely on this to show that an effect's state
            // is reset.
            pooler->wiring.pools.push_back({std::string(poolTags::Explosion), &explosion, 1});
            pooler->wiring.pools.push_back({std::string(poolTags::ShieldExplosionDamage), &blast, 1});

            hider = &s.createObject("Hider");
            hider->addComponent<HideInSeconds>();
        });
    }
    GameObject& spawn(std::string_view tag, const Vector3& at = kHere) {
        return *pooler->spawnFromPool(tag, at, math::identity());
    }
    // Frames at `fps` while `object` stays active; how many it took to go.
    int framesUntilGone(const GameObject& object, int fps, int limit = 200) {
        // An object that never hides makes this return the limit, so the caller's comparison fails
        // instead of the loop running forever.
        int frames = 0;
        while (object.activeSelf() && frames < limit) {
            world.frames(1, fps);
            ++frames;
        }
        return frames;
    }

    test::GameWorld world;
    std::shared_ptr<AudioClip> ownClip = silence("own");
    PlayerController* ship = nullptr;
    ObjectPooler* pooler = nullptr;
    GameObject* hider = nullptr;
};

// The parameter is the time scale the explosion runs under.
class ExplosionTimeTest : public EffectsTest, public ::testing::WithParamInterface<float> {};

// Frames of a quarter second add up exactly, so "exactly 2 s" is reached exactly.
TEST_P(ExplosionTimeTest, HidesAtTheFirstFrameBeyondTwoSecondsOfGameTimeAndParks) {
    const float scale = GetParam();
    build();
    Time::setTimeScale(scale);
    // Frames are 0.25 s of real time, so 2 s of game time take 2 / 0.25 = 8 frames at scale 1 and
    // 2 / 0.125 = 16 at scale 0.5. Both quotients are exact in floating point.
    const int shownFrames = static_cast<int>(2 / (0.25f * scale));
    // The second round reuses the hidden copy and fails if its timer was not set back.
    for (int round = 0; round < 2; ++round) {
        GameObject& explosion = spawn(poolTags::Explosion);
        EXPECT_TRUE(explosion.getComponent<AudioSource>()->isPlaying());
        // The pitch is checked after one frame has run with the new scale. That frame belongs to
        // the shown ones, hence the shownFrames - 1 below.
        world.frames(1, 4);
        EXPECT_FLOAT_EQ(explosion.getComponent<AudioSource>()->pitch, scale);
        world.frames(shownFrames - 1, 4);
        EXPECT_TRUE(explosion.activeSelf()) << "exactly 2 s is not more than 2 s";
        world.frames(1, 4);
        EXPECT_FALSE(explosion.activeSelf());
        // A hidden explosion is also moved to a fixed parking place, away from where it was
        // spawned.
        EXPECT_EQ(explosion.transform().position(), Vector3(-60, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ExplosionTimeTest, ::testing::Values(1.f, 0.5f),
                         [](const auto& c) { return c.param == 1 ? "Normal" : "Half"; });

TEST_F(EffectsTest, AnExplosionPlaysOneOfItsClipsAtRandomOrElseItsSourcesOwn) {
    // Held here for the whole test, because the explosion's wiring has raw pointers to them.
    std::shared_ptr<AudioClip> a = silence("a"), b = silence("b");
    build({a.get(), b.get()});
    std::set<const AudioClip*> picked;
    // With an even choice between two clips, the chance that 40 draws miss one of them is 2 in
    // 2^40, so the check on the set is not a matter of luck.
    for (int i = 0; i < 40; ++i) {
        GameObject& explosion = spawn(poolTags::Explosion);
        const AudioSource* source = explosion.getComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->clip == a.get() || source->clip == b.get());
        EXPECT_TRUE(source->isPlaying());
        picked.insert(source->clip);
        // Switched off by hand so that the pooled copy is free for the next draw without waiting
        // two seconds.
        explosion.setActive(false);
    }
    EXPECT_EQ(picked.size(), 2u) << "both clips come up";
}

TEST_F(EffectsTest, AnExplosionWithoutClipsReplaysItsSourcesClip) {
    build();
    for (int i = 0; i < 3; ++i) {
        GameObject& explosion = spawn(poolTags::Explosion);
        const AudioSource* source = explosion.getComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->clip, ownClip.get());
        EXPECT_TRUE(source->isPlaying());
        EXPECT_LT(source->time(), 0.1f) << "from the start";
        // Ten frames at 60 fps are about 0.17 s, beyond the 0.1 s allowed above, so a source that
        // went on from where it was would be noticed in the next round.
        world.frames(10);
        explosion.setActive(false);
    }
}

// A frame rate and the number of frames the blast stays active at that rate.
struct SwellCase {
    int fps;
    int frames;
};

class BlastSwellTest : public EffectsTest, public ::testing::WithParamInterface<SwellCase> {};

TEST_P(BlastSwellTest, ClosesAShareOfTheGapEachFrameAndGoesWithinOneOfItsFullSize) {
    build();
    // Two rounds on the same copy: the first leaves it swollen, so the second finds the start
    // scale only if spawning resets it. The place is far from the ship, which keeps damage out of
    // this test.
    for (int round = 0; round < 2; ++round) {
        GameObject& blast = spawn(poolTags::ShieldExplosionDamage, {200, 0, 0});
        EXPECT_EQ(blast.transform().localScale(), Vector3(1, 1, 1))
            << "every spawn starts from the start scale";
        EXPECT_TRUE(blast.getComponent<AudioSource>()->isPlaying());
        EXPECT_EQ(framesUntilGone(blast, GetParam().fps), GetParam().frames);
        // Hiding does not shrink the blast, so its final scale can still be read: the full size is
        // 44 and it goes once less than 1 is missing.
        EXPECT_GT(blast.transform().localScale().x, 44 - 1);
    }
    // The pool's head is its single copy, the one both rounds used. The colour is read from the
    // material instance the component holds for itself, after the swelling is over.
    const auto* blast = pooler->poolsByTag()
                            .at(std::string(poolTags::ShieldExplosionDamage))
                            .head()
                            ->getComponent<ShieldExplosionDamage>();
    ASSERT_NE(blast, nullptr);
    ASSERT_NE(blast->materialInstance(), nullptr);
    EXPECT_EQ(blast->materialInstance()->getColor(Material::mainColorId()), Color(75, 0, 130, 0));
}

// The counts do not scale simply with the frame rate, because a longer frame closes a larger share
// of the gap; at 10 and 5 fps a single frame is enough.
INSTANTIATE_TEST_SUITE_P(FrameRates, BlastSwellTest,
                         ::testing::Values(SwellCase{60, 24}, SwellCase{30, 11}, SwellCase{10, 1},
                                           SwellCase{5, 1}),
                         [](const auto& c) { return std::to_string(c.param.fps) + "Fps"; });

TEST_F(EffectsTest, TheBlastHurtsTheShipOnePerPhysicsStepInsideIt) {
    build();
    GameObject& blast = spawn(poolTags::ShieldExplosionDamage, kHere);
    // Ten frames are ten physics steps, each taking one point of health.
    world.frames(10, kStepFps);
    EXPECT_FLOAT_EQ(ship->currentHealth(), PlayerController::maxHealth - 10);
    EXPECT_EQ(framesUntilGone(blast, kStepFps), 10) << "twenty steps in all at 50 fps";
    EXPECT_FLOAT_EQ(ship->currentHealth(), PlayerController::maxHealth - 20);
    // Frames after the blast has hidden must take nothing more, so the loss stays at 20.
    world.frames(10, kStepFps);
    EXPECT_FLOAT_EQ(ship->currentHealth(), PlayerController::maxHealth - 20);
}

TEST_F(EffectsTest, TheBlastSparesAShipOutsideIt) {
    build();
    // 100 units away, more than twice the blast's full size of 44.
    GameObject& blast = spawn(poolTags::ShieldExplosionDamage, kHere + Vector3(0, 0, 100));
    framesUntilGone(blast, kStepFps);
    EXPECT_FLOAT_EQ(ship->currentHealth(), PlayerController::maxHealth);
}

TEST_F(EffectsTest, HideInSecondsGathersOnlyWhileShownAndKeepsItsTimeOverADeactivation) {
    build();
    // At 4 fps a frame is 0.25 s. The 1 s gathered here has to survive the deactivation, and the
    // eight frames spent hidden must add nothing to it.
    world.frames(4, 4); // 1 s shown
    hider->setActive(false);
    world.frames(8, 4);
    hider->setActive(true);
    world.frames(8, 4); // 2 s more: 3 s in all, not more
    EXPECT_TRUE(hider->activeSelf());
    // 3.25 s in all, the first frame beyond the limit of 3 s.
    world.frames(1, 4);
    EXPECT_FALSE(hider->activeSelf());

    hider->setActive(true);
    // Twelve frames are exactly 3 s again, which still counts as shown; time left over from the
    // first round would hide it earlier.
    world.frames(12, 4);
    EXPECT_TRUE(hider->activeSelf()) << "its time starts over once it has hidden itself";
    world.frames(1, 4);
    EXPECT_FALSE(hider->activeSelf());
}

// The rise is per frame and not per second, so it depends on the rate: a third of a second is
// about 20 frames at 60 fps and 10 at 30, which gives about 190 and 100 pixels.
struct RiseCase {
    int fps;
    float rise;
};

class ImmuneLabelTest : public ::testing::TestWithParam<RiseCase> {};

TEST_P(ImmuneLabelTest, RisesTenPixelsAFrameAndHidesAfterAThirdOfASecond) {
    test::GameWorld world;
    EnemyScene scene(world);
    Enemy& enemy = scene.spawn(Enemy::EnemyType::shielder, {10, EnemyScene::kRowHeight, 0});
    world.frames(1);
    enemy.takeDamage(10, DamageSource::Gun);
    const PoolQueue& labels = scene.pooler->poolsByTag().at(std::string(poolTags::ImmunityText));
    // Either of the first two pooled labels may be the one shown, so the active one is taken.
    const GameObject* label = labels.at(0)->activeSelf() ? labels.at(0) : labels.at(1);
    ASSERT_TRUE(label->activeSelf());
    const float start = label->transform().position().y;
    int frames = 0;
    while (label->activeSelf() && frames < 100) {
        world.frames(1, GetParam().fps);
        ++frames;
        // The exact height is checked only while the label is shown. Whether the frame that hides
        // it still moves it is left to the tolerance of 10, one frame's rise, in the last check.
        if (label->activeSelf()) {
            EXPECT_FLOAT_EQ(label->transform().position().y, start + 10.f * frames);
        }
    }
    EXPECT_NEAR(label->transform().position().y - start, GetParam().rise, 10);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ImmuneLabelTest, ::testing::Values(RiseCase{60, 190}, RiseCase{30, 100}),
                         [](const auto& c) { return std::to_string(c.param.fps) + "Fps"; });

} // namespace
} // namespace ob::game

// A frame with lens flares showing allocates nothing: in the Game scene with the sun's flare up,
// and with several lights, one of them behind a wall, in a scene of their own.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "game/flares/LensFlareAsset.h"
#include "game/flares/LensFlareController.h"
#include "game/flares/LensFlareElementAsset.h"
#include "game/flares/LensFlareObject.h"
#include "support/AllocationCounter.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Decides whether the counted frames mean anything: it is true as soon as one canvas object of one
// live flare is active. Each test loads a scene, runs some frames uncounted, requires a visible
// flare, and only then opens an allocation scope around 120 more frames. Without that check, a
// scene whose flares never appeared would pass with a count of zero.
bool anyShown() {
    for (LensFlareObject* flare : LensFlareObject::all())
        for (GameObject* o : flare->canvasObjects())
            if (o->activeSelf()) return true;
    return false;
}

TEST(LensFlareAllocation, FramesWithFlaresShowingAllocateNothing) {
    test::GameWorld world;
    world.load([](Scene& s) {
        GameObject& eye = s.createObject("Main Camera");
        eye.setTag("MainCamera");
        Camera& camera = eye.addComponent<Camera>();
        auto flare = std::make_shared<LensFlareAsset>();
        flare->range = 200;
        for (int i = 0; i < 8; ++i) {
            auto e = std::make_shared<LensFlareElementAsset>();
            // Runs from 1 for i = 0 down to -1.1 for i = 7, so elements fall on both sides of the
            // lens centre.
            e->distance = 1 - 0.3f * static_cast<float>(i);
            e->rotateTowardsLensCenter = i % 2 == 0;
            flare->elements.push_back(e);
        }
        for (int i = 0; i < 4; ++i) {
            GameObject& light = s.createObject("Light");
            light.transform().setPosition({static_cast<float>(i) * 6 - 9, 3, 60});
            light.addComponent<Light>();
            light.addComponent<SphereCollider>();
        }
        GameObject& wall = s.createObject("Wall");
        wall.transform().setPosition({-9, 3, 30});
        wall.addComponent<BoxCollider>().size = {2, 2, 1};
        GameObject& holder = s.createObject("Flares");
        LensFlareController& ctrl = holder.addComponent<LensFlareController>();
        ctrl.wiring.masterFlare = flare;
        ctrl.wiring.camera = &camera;
        // The canvas has to be a child of the controller's object, which is where the controller
        // looks for it.
        s.createObject("Flare Canvas", &holder.transform()).addComponent<Canvas>();
    });
    world.frames(5);
    ASSERT_TRUE(anyShown());
    // Opened after the first frames, so what loading and starting up allocate is not counted.
    test::AllocationScope scope;
    world.frames(120);
    EXPECT_EQ(scope.count(), 0u);
}

TEST(LensFlareAllocation, GameSceneFramesWithTheSunFlareAllocateNothing) {
    test::GameWorld world;
    world.loadGame();
    world.advance(3);
    ASSERT_TRUE(anyShown());
    test::AllocationScope scope;
    world.frames(120);
    EXPECT_EQ(scope.count(), 0u);
    // Asked again at the end, so a flare that vanished during the counted frames cannot pass
    // unnoticed.
    EXPECT_TRUE(anyShown());
}

} // namespace
} // namespace ob::game

// Lens flares in a small scene: a camera at the origin looking along +z, lights with and without
// their sphere, walls. The controller's choice of lights, the element objects, visibility,
// occlusion, placement on the line through the lens centre, colours and sizes by distance, and
// the faults mended (colour applied once, additive materials, empty views, the range's bounds,
// the lens centre after a resize).
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Flashes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/flares/LensFlareAsset.h"
#include "game/flares/LensFlareController.h"
#include "game/flares/LensFlareElementAsset.h"
#include "game/flares/LensFlareLightOverrides.h"
#include "game/flares/LensFlareObject.h"
#include "game/menus/Settings.h"
#include "support/GameWorld.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

namespace ob::game {
namespace {

using test::GameWorld;

// Builds small flare scenes and checks what the controller and its flare objects make of them. A
// test sets the options of a FlareScene and its extra lights, loads it into a GameWorld, and then
// reads the flares from the controller; a change made after loading shows only once another frame
// has run. Screen size, flash strength and the switch for all flares are set through static calls,
// so the tests that change them set them back at the end.
std::shared_ptr<LensFlareAsset> flareWith(std::vector<float> distances, std::string name = "My Lens Flare") {
    auto flare = std::make_shared<LensFlareAsset>();
    flare->objectName = std::move(name);
    // With a range of 100, a light 50 units from the camera has a distance factor of 0.5.
    flare->range = 100;
    for (float d : distances) {
        auto e = std::make_shared<LensFlareElementAsset>();
        e->distance = d;
        flare->elements.push_back(e);
    }
    return flare;
}

// Options go in before load(), which fills camera and ctrl. Both pointers belong to the loaded
// scene, so they must not be used after its GameWorld is gone.
struct FlareScene {
    Camera* camera = nullptr;
    LensFlareController* ctrl = nullptr;
    std::shared_ptr<LensFlareAsset> master = flareWith({1});
    std::shared_ptr<const Material> material = std::make_shared<Material>(ShaderKind::Additive);
    bool withCanvas = true;
    bool withCamera = true;
    // Adds the test's own objects during loading. The camera pointer is already set when it runs,
    // while ctrl is still null.
    std::function<void(Scene&)> extra;

    void build(Scene& s) {
        GameObject& eye = s.createObject("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<Camera>();
        if (extra) extra(s);
        GameObject& holder = s.createObject("Flares");
        ctrl = &holder.addComponent<LensFlareController>();
        ctrl->wiring.masterFlare = master;
        ctrl->wiring.flareMaterial = material;
        // Without the wiring the camera still exists and keeps its tag, so the controller can be
        // tested on finding it by itself.
        if (withCamera) ctrl->wiring.camera = camera;
        if (withCanvas) s.createObject("Flare Canvas", &holder.transform()).addComponent<Canvas>();
    }
    void load(GameWorld& world) {
        world.load([this](Scene& s) { build(s); });
        // The flare objects are read straight after load(), so the controller needs this frame to
        // have made them.
        world.frames(1);
    }
};

// Returning the object lets a caller chain an override component onto it. Passing false for sphere
// leaves out the collider, without which the controller gives a light no flare.
GameObject& light(Scene& s, const std::string& name, const Vector3& at, bool sphere = true) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<Light>();
    if (sphere) o.addComponent<SphereCollider>().radius = 0.5f;
    return o;
}

// Throws instead of using ASSERT_EQ, because GoogleTest's fatal assertions only work in functions
// that return void.
LensFlareObject& onlyFlare(const FlareScene& f) {
    if (f.ctrl->objects().size() != 1) throw std::runtime_error("expected exactly one flare");
    return *f.ctrl->objects()[0];
}

// Strict on purpose: one inactive element, or no elements at all, counts as not shown. A false
// result therefore does not prove that every element is off.
bool shown(const LensFlareObject& flare) {
    for (GameObject* o : flare.canvasObjects())
        if (!o->activeSelf()) return false;
    return !flare.canvasObjects().empty();
}

Vector2 at(const GameObject& o) {
    const Vector3 p = o.transform().position();
    return {p.x, p.y};
}

// Six lights go in and three flares come out, in the order the lights were created. The light
// without a sphere, the refused one and the one with its Light component disabled are passed over.
TEST(LensFlareController, ChoosesTheLightsAndTheirFlares) {
    auto own = flareWith({1, 0.5f}, "Own");
    GameWorld world;
    FlareScene f;
    f.extra = [&](Scene& s) {
        light(s, "Plain", {0, 0, 20});
        light(s, "No sphere", {0, 0, 20}, false);
        GameObject& none = light(s, "Refused", {0, 0, 20});
        auto& refused = none.addComponent<LensFlareLightOverrides>();
        refused.tuning.noLensFlare = true;
        // The refusal has to win even though this light also names a flare of its own.
        refused.wiring.overrideLensFlare = own;
        // An overrides component with nothing set changes nothing, so this light falls back to the
        // master flare.
        light(s, "Empty override", {0, 0, 20}).addComponent<LensFlareLightOverrides>();
        light(s, "Overridden", {0, 0, 20}).addComponent<LensFlareLightOverrides>().wiring.overrideLensFlare =
            own;
        light(s, "Switched off", {0, 0, 20}).getComponent<Light>()->setEnabled(false);
    };
    f.load(world);

    ASSERT_EQ(f.ctrl->objects().size(), 3u);
    EXPECT_EQ(f.ctrl->objects()[0]->gameObject().name(), "Lens Flare of Plain");
    EXPECT_EQ(f.ctrl->objects()[0]->wiring.flare, f.master);
    EXPECT_EQ(f.ctrl->objects()[1]->gameObject().name(), "Lens Flare of Empty override");
    EXPECT_EQ(f.ctrl->objects()[1]->wiring.flare, f.master);
    EXPECT_EQ(f.ctrl->objects()[2]->gameObject().name(), "Lens Flare of Overridden");
    EXPECT_EQ(f.ctrl->objects()[2]->wiring.flare, own);
    // With several flares alive, the static Instance is the one made last.
    EXPECT_EQ(LensFlareObject::Instance, f.ctrl->objects()[2]);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);

    // One element object per element, named after the light, the asset, the index and the kind.
    const LensFlareObject& overridden = *f.ctrl->objects()[2];
    ASSERT_EQ(overridden.canvasObjects().size(), 2u);
    EXPECT_EQ(overridden.canvasObjects()[1]->name(), "Overridden Own #1 (starburst)");
    EXPECT_EQ(overridden.canvasObjects()[1]->transform().parent(), &f.ctrl->canvas()->transform());
    EXPECT_FALSE(overridden.canvasImages()[1]->raycastTarget);
    // Asserted first, so that the address comparison below is between two materials the images
    // really own.
    ASSERT_TRUE(overridden.canvasImages()[0]->hasOwnMaterial() &&
                overridden.canvasImages()[1]->hasOwnMaterial());
    EXPECT_NE(&overridden.canvasImages()[0]->material(), &overridden.canvasImages()[1]->material());
}

// Three separate worlds, each lacking one thing: the master flare, the canvas, or the camera
// wiring. Each expects its message exactly once; the first two lose flares, while the third
// recovers.
TEST(LensFlareController, MissingPiecesAreReported) {
    {
        GameWorld world;
        FlareScene f;
        // Costs the plain light its flare, but a light that brings its own asset must still get
        // one.
        f.master = nullptr;
        auto own = flareWith({1});
        f.extra = [&](Scene& s) {
            light(s, "Plain", {0, 0, 20});
            light(s, "Overridden", {0, 0, 20})
                .addComponent<LensFlareLightOverrides>()
                .wiring.overrideLensFlare = own;
        };
        f.load(world);
        EXPECT_EQ(world.countLog(LogLevel::Error,
                                 "No master flare scriptable object set in Flares, lens flares wont work"),
                  1);
        ASSERT_EQ(f.ctrl->objects().size(), 1u) << "only the light with its own flare";
        EXPECT_EQ(f.ctrl->objects()[0]->gameObject().name(), "Lens Flare of Overridden");
    }
    {
        GameWorld world;
        FlareScene f;
        f.withCanvas = false;
        f.extra = [&](Scene& s) { light(s, "Plain", {0, 0, 20}); };
        f.load(world);
        EXPECT_EQ(world.countLog(LogLevel::Error, "No Canvas In Child"), 1);
        EXPECT_TRUE(f.ctrl->objects().empty());
    }
    {
        GameWorld world;
        FlareScene f;
        f.withCamera = false;
        f.extra = [&](Scene& s) { light(s, "Plain", {0, 0, 20}); };
        f.load(world);
        EXPECT_EQ(world.countLog(LogLevel::Error, "Gettin Main Camera"), 1);
        // The error is logged, yet the controller ends up with the tagged camera of the scene.
        EXPECT_EQ(f.ctrl->camera(), f.camera);
    }
}

TEST(LensFlareController, LensCentreIsTheScreenCentreAndFollowsItsSize) {
    GameWorld world;
    // Odd sizes show that the halves are cut to whole pixels: 1081 / 2 gives 540 and 721 / 2 gives
    // 360.
    Screen::setSize(1081, 721);
    FlareScene f;
    f.load(world);
    EXPECT_EQ(f.ctrl->lensCenter(), Vector2(540, 360));
    EXPECT_EQ(f.ctrl->lensCenter3(), Vector3(540, 360, 1));
    // A resized window and the fullscreen switch both reach the game as a new screen size.
    Screen::setSize(1920, 1080);
    world.frames(1);
    EXPECT_EQ(f.ctrl->lensCenter(), Vector2(960, 540));
    // The size is set by a static call rather than on this world, so it goes back to 1280 x 720,
    // the size other tests here count on.
    Screen::setSize(1280, 720);
}

// A light placed where the camera shows it at a screen pixel, `depth` in front.
Vector3 worldAtPixel(const Camera& camera, Vector2 pixel, float depth) {
    return camera.screenToWorldPoint({pixel.x, pixel.y, depth});
}

// An element sits at centre + distance * (light - centre), in screen pixels. Distance 1 is on the
// light, 0 on the lens centre, and a negative distance on the far side.
TEST(LensFlareObject, ElementsLineUpThroughTheLensCentre) {
    GameWorld world;
    Screen::setSize(1081, 721);
    FlareScene f;
    f.master = flareWith({-1, 0.5f, 0, 1, 2});
    GameObject* sun = nullptr;
    f.extra = [&](Scene& s) { sun = &light(s, "Sun", {0, 0, 20}); };
    f.load(world);
    LensFlareObject& flare = onlyFlare(f);

    // The elements keep their old places until the next frame reads the light's new position.
    sun->transform().setPosition(worldAtPixel(*f.camera, {900, 500}, 30));
    world.frames(1);
    ASSERT_TRUE(shown(flare));
    // The centre is (540, 360) and the light is at (900, 500), an offset of (360, 140). Distance
    // -1 gives (180, 220), 0.5 gives (720, 430) and 2 gives (1260, 640), which is beyond the 1081
    // pixel width but still placed.
    const Vector2 expected[] = {{180, 220}, {720, 430}, {540, 360}, {900, 500}, {1260, 640}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(at(*flare.canvasObjects()[i]).x, expected[i].x, 0.05f) << i;
        EXPECT_NEAR(at(*flare.canvasObjects()[i]).y, expected[i].y, 0.05f) << i;
    }

    // A light exactly on the lens centre has a zero offset, so all five elements must meet there
    // whatever their distance.
    sun->transform().setPosition(worldAtPixel(*f.camera, {540, 360}, 30));
    world.frames(1);
    for (GameObject* o : flare.canvasObjects()) {
        EXPECT_NEAR(at(*o).x, 540, 0.05f);
        EXPECT_NEAR(at(*o).y, 360, 0.05f);
    }
    Screen::setSize(1280, 720);
}

TEST(LensFlareObject, ShowsOnlyWhileInViewInFrontAndUnobstructed) {
    // Walls count only up to the flare's range of 100. For a light at 200, a wall at 150 goes
    // unnoticed and the flare shows, while a wall at 60 hides it.
    const struct {
        const char* name;
        Vector3 light;
        std::optional<Vector3> wall;
        bool shown;
    } cases[] = {
        {"straight ahead", {0, 0, 50}, {}, true},
        {"exactly behind the camera", {0, 0, -50}, {}, false},
        {"just inside the border", {0, 0, 50}, {}, true}, // moved below
        {"far outside the view", {500, 0, 50}, {}, false},
        {"a wall in the way", {0, 0, 50}, Vector3{0, 0, 25}, false},
        {"a wall behind the light", {0, 0, 50}, Vector3{0, 0, 70}, true},
        {"beyond range, a wall beyond range", {0, 0, 200}, Vector3{0, 0, 150}, true},
        {"beyond range, a wall within range", {0, 0, 200}, Vector3{0, 0, 60}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        FlareScene f;
        GameObject* sun = nullptr;
        f.extra = [&](Scene& s) {
            sun = &light(s, "Sun", c.light);
            if (c.wall) {
                GameObject& wall = s.createObject("Wall");
                wall.transform().setPosition(*c.wall);
                // Wide enough to cover the straight line from the camera to the light, and only 1
                // deep, so its z alone decides whether it is in front of or behind the light.
                wall.addComponent<BoxCollider>().size = {20, 20, 1};
            }
        };
        f.load(world);
        if (std::string(c.name) == "just inside the border") {
            // 1.29 of the view's width across: outside the view, inside its 0.3 border.
            sun->transform().setPosition(f.camera->viewportToWorldPoint({1.29f, 0.5f, 50}));
        }
        world.frames(2);
        LensFlareObject& flare = onlyFlare(f);
        EXPECT_EQ(shown(flare), c.shown);
        if (!c.shown) {
            // A hidden flare reports the factor of a light at full range. The light at 50 behind a
            // wall would otherwise give 0.5.
            EXPECT_EQ(flare.distanceFactor(), 1);
        }
    }
}

// Scale is 1 - factor, held at 0 from the range outwards. Colour blends towards black by the same
// factor: halfway from the unfaded (1, 1, 1, 2), red is 0.5 and alpha is (2 + 1) / 2 = 1.5.
TEST(LensFlareObject, FadesAndShrinksWithDistance) {
    const struct {
        float distance; // in ranges
        float scale;
        Color colour;
    } cases[] = {
        {0.5f, 0.5f, {0.5f, 0.5f, 0.5f, 1.5f}},
        {1, 0, Color::black()},
        {1.5f, 0, Color::black()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        GameWorld world;
        FlareScene f; // one element with the asset defaults; range 100
        f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 100 * c.distance}); };
        f.load(world);
        world.frames(1);
        LensFlareObject& flare = onlyFlare(f);
        // Even at and beyond the range the elements stay active; they are merely black and of size
        // zero.
        ASSERT_TRUE(shown(flare));
        // The factor itself is not capped at 1: a light at 150 with range 100 reports 1.5.
        EXPECT_FLOAT_EQ(flare.distanceFactor(), c.distance);
        EXPECT_NEAR(flare.canvasObjects()[0]->transform().localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(flare.canvasObjects()[0]->transform().localScale().y, c.scale, 1e-5f);
        const Color got = flare.canvasImages()[0]->color;
        EXPECT_NEAR(got.r, c.colour.r, 1e-5f);
        EXPECT_NEAR(got.a, c.colour.a, 1e-5f);
    }
}

TEST(LensFlareObject, ElementColourAndSizeWithoutFalloff) {
    GameWorld world;
    FlareScene f;
    // The light stands at half the range, so with either falloff left on, the colours or sizes
    // below would come out reduced.
    f.master->useIntensityFalloff = false;
    f.master->useScaleFalloff = false;
    f.master->scale = 2;
    f.master->aspectRatio = 1.5f;
    auto e = std::make_shared<LensFlareElementAsset>();
    e->size = 0.5f, e->aspectRatio = 3, e->intensity = -2;
    // Appended after the default element from flareWith, so this one is index 1 in the canvas
    // lists.
    f.master->elements.push_back(e);
    f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 50}); };
    f.load(world);
    world.frames(1);
    LensFlareObject& flare = onlyFlare(f);
    EXPECT_EQ(flare.canvasImages()[0]->color, Color(1, 1, 1, 2)) << "default tint plus default colour added";
    EXPECT_EQ(flare.canvasImages()[1]->color, Color(0, 0, 0, 0)) << "a negative intensity counts as 0";
    // The height is the element's size times the flare's scale, 0.5 * 2 = 1. The width multiplies
    // that by both aspect ratios, 3 * 1.5, which gives 4.5.
    EXPECT_EQ(flare.canvasObjects()[1]->transform().localScale(), Vector3(3 * 1.5f * 1, 1, 1));
}

// Fewer effects: the flare adds its light at the flash strength; its opacity stays as designed.
TEST(LensFlareObject, ElementColourFollowsTheFlashStrength) {
    GameWorld world;
    FlareScene f;
    f.master->useIntensityFalloff = false;
    f.master->elements.push_back(std::make_shared<LensFlareElementAsset>());
    f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 50}); };
    f.load(world);
    // Changed after the flare was made, so the colour has to be worked out again in a later frame
    // and not just once at the start.
    Flashes::setStrength(0.35f);
    world.frames(1);
    const Color dimmed = onlyFlare(f).canvasImages()[0]->color;
    // Put back before the checks; the colour was copied above, so this no longer affects it.
    Flashes::setStrength(1);
    EXPECT_FLOAT_EQ(dimmed.r, 0.35f) << "the default white at 0.35";
    EXPECT_FLOAT_EQ(dimmed.a, 2) << "the default tint's alpha plus the colour added";
}

// The colour on screen is the element's colour: the image's colour is not multiplied by its
// material's a second time, and the element is added onto the frame even when the designer's
// material is an alpha-blended one.
TEST(LensFlareObject, DrawsTheElementColourOnceAndAdditively) {
    for (ShaderKind kind : {ShaderKind::Additive, ShaderKind::Interface}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameWorld world;
        FlareScene f;
        f.material = std::make_shared<Material>(kind);
        f.master->useIntensityFalloff = false;
        // The asset holds its elements as pointers to const. The cast is sound because flareWith
        // created the object as non-const, and the change is made before the scene loads.
        auto& e = const_cast<LensFlareElementAsset&>(*f.master->elements[0]);
        // The channels differ from 1, so multiplying twice would show: red would come out as 0.25
        // and alpha as 0.36.
        e.tint = {0.5f, 0.4f, 0.3f, 0.6f};
        // With nothing added, the drawn colour must equal the tint itself.
        e.colorAdd = {0, 0, 0, 0};
        f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 50}); };
        f.load(world);
        world.frames(1);
        ASSERT_TRUE(shown(onlyFlare(f)));
        DrawList2D list;
        world.systems().ui.draw(list);
        // The scene's only image is the single flare element, so exactly one draw command is due.
        ASSERT_EQ(list.commands().size(), 1u);
        EXPECT_TRUE(list.commands()[0].additive);
        ASSERT_FALSE(list.vertices().empty());
        const Color drawn = list.vertices()[0].color;
        EXPECT_NEAR(drawn.r, 0.5f, 1e-6f);
        EXPECT_NEAR(drawn.g, 0.4f, 1e-6f);
        EXPECT_NEAR(drawn.a, 0.6f, 1e-6f);
    }
}

TEST(LensFlareObject, FlareImagesNeverTakeTaps) {
    GameWorld world;
    FlareScene f;
    f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 50}); };
    f.load(world);
    world.frames(1);
    // An image that is not shown could not take a tap in any case, so the check below needs the
    // flare up.
    ASSERT_TRUE(shown(onlyFlare(f)));
    // Laid out first, so that the hit test works with the current places of the images.
    world.systems().ui.layout();
    // The light is straight ahead, so its element lies at the middle of the 1280 x 720 screen,
    // right under this tap.
    EXPECT_FALSE(world.systems().ui.isOverInterface({640, 360}));
}

// One view has no width and the other no height; either is enough to hide the flare.
TEST(LensFlareObject, AnEmptyViewShowsNothing) {
    for (UvRect view : {UvRect{0, 0, 0, 1}, UvRect{0, 0, 1, 0}}) {
        GameWorld world;
        FlareScene f;
        f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 50}); };
        f.load(world);
        // Emptied only after loading, so a flare that already exists has to react to the change.
        f.camera->viewport = view;
        world.frames(1);
        LensFlareObject& flare = onlyFlare(f);
        // The border of 0.3 around the view must not make a light visible when the view itself has
        // no area.
        EXPECT_FALSE(flare.isVisibleToCamera(0.3f, 0.3f));
        EXPECT_FALSE(shown(flare));
        EXPECT_EQ(flare.distanceFactor(), 1);
    }
}

TEST(LensFlareAsset, RangeIsHeldToItsBounds) {
    // Ranges are held between 1 and 15000. NaN needs its own case because it compares false with
    // everything, so a plain clamp would pass it on; here it becomes 1.
    const struct {
        float range, clamped;
    } cases[] = {{0, 1}, {-5, 1}, {NAN, 1}, {0.5f, 1}, {1, 1}, {10, 10}, {15000, 15000}, {1e9f, 15000}};
    for (const auto& c : cases) {
        LensFlareAsset flare;
        flare.range = c.range;
        EXPECT_EQ(flare.clampedRange(), c.clamped) << c.range;
    }
    // A range of zero in play: the distance stays a finite number and the flare shows, black.
    GameWorld world;
    FlareScene f;
    f.master->range = 0;
    f.extra = [&](Scene& s) { light(s, "Sun", {0, 0, 0.8f}); };
    f.load(world);
    world.frames(1);
    LensFlareObject& flare = onlyFlare(f);
    // The range of 0 counts as 1, so the factor is 0.8 / 1. Dividing by the raw range would give
    // infinity and spoil the scale checked next.
    EXPECT_FLOAT_EQ(flare.distanceFactor(), 0.8f);
    EXPECT_TRUE(std::isfinite(flare.canvasObjects()[0]->transform().localScale().x));
}

TEST(LensFlareObject, RotationFollowsTheElementOrTurnsToTheLensCentre) {
    GameWorld world;
    FlareScene f;
    // Both elements lie on the light itself, so only their rotation settings tell them apart.
    f.master = flareWith({1, 1});
    const_cast<LensFlareElementAsset&>(*f.master->elements[0]).rotation = 30;
    const_cast<LensFlareElementAsset&>(*f.master->elements[1]).rotateTowardsLensCenter = true;
    GameObject* sun = nullptr;
    f.extra = [&](Scene& s) { sun = &light(s, "Sun", {0, 0, 20}); };
    f.load(world);
    sun->transform().setPosition(worldAtPixel(*f.camera, {1000, 600}, 30));
    world.frames(1);
    LensFlareObject& flare = onlyFlare(f);
    // Turning the right axis by the object's rotation shows the angle as a direction: 30 degrees
    // gives about (0.866, 0.5), wherever the light is.
    const Vector3 fixed = flare.canvasObjects()[0]->transform().rotation() * math::kRight;
    EXPECT_NEAR(fixed.x, std::cos(30 * math::kDegToRad), 1e-4f);
    EXPECT_NEAR(fixed.y, std::sin(30 * math::kDegToRad), 1e-4f);
    const Vector3 turned = flare.canvasObjects()[1]->transform().rotation() * math::kRight;
    // On a 1280 x 720 screen the centre is (640, 360), so the offset from the light is (-360,
    // -240) and the direction about (-0.83, -0.55).
    const Vector2 towards = glm::normalize(f.ctrl->lensCenter() - Vector2(1000, 600));
    EXPECT_NEAR(turned.x, towards.x, 1e-4f);
    EXPECT_NEAR(turned.y, towards.y, 1e-4f);
}

// The switch is static and reaches both flares at once, the flare objects as well as their
// elements on the canvas.
TEST(LensFlareObject, TheGraphicsSwitchTurnsEveryFlareOff) {
    GameWorld world;
    FlareScene f;
    f.extra = [&](Scene& s) {
        light(s, "Sun", {0, 0, 50});
        light(s, "Moon", {2, 0, 50});
    };
    f.load(world);
    world.frames(1);
    ASSERT_EQ(f.ctrl->objects().size(), 2u);
    LensFlareObject::setAllFlaresActive(false);
    world.frames(2);
    for (LensFlareObject* flare : f.ctrl->objects()) {
        EXPECT_FALSE(flare->gameObject().activeSelf());
        EXPECT_FALSE(shown(*flare));
        // Each element is checked by itself, since shown() is already false when a single one is
        // off.
        for (GameObject* o : flare->canvasObjects())
            EXPECT_FALSE(o->activeSelf());
    }
    // Proves that the flares come back, and leaves the shared switch on for the tests that follow.
    LensFlareObject::setAllFlaresActive(true);
    world.frames(1);
    for (LensFlareObject* flare : f.ctrl->objects())
        EXPECT_TRUE(shown(*flare));
}

TEST(LensFlareObject, WithoutOwnerItGoes) {
    GameWorld world;
    // Added by hand and not by a controller, so nothing ever gives this flare an owner.
    world.load([](Scene& s) { s.createObject("Stray").addComponent<LensFlareObject>(); });
    world.frames(2);
    // One warning over two frames: the object reports once and is then destroyed, not found again
    // and reported every frame.
    EXPECT_EQ(world.countLog(LogLevel::Warning, "No owner of Stray, destroying..."), 1);
    EXPECT_EQ(world.scene().findComponent<LensFlareObject>(), nullptr);
}

TEST(LensFlareObject, TheGameSceneSunFlaresOverThePlanet) {
    GameWorld world;
    world.loadGame();
    world.frames(3);
    LensFlareObject* sun = nullptr;
    // Searched by name in the static list, because the real scene offers no controller pointer as
    // FlareScene does.
    for (LensFlareObject* flare : LensFlareObject::all())
        if (flare->gameObject().name() == "Lens Flare of Sun") sun = flare;
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(LensFlareObject::all().size(), 1u) << "the rim light has no flare";
    EXPECT_TRUE(shown(*sun));
    EXPECT_LT(sun->distanceFactor(), 1) << "the range reaches beyond the camera's distance";
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
}

TEST(LensFlareObject, TheSettingsPanelsGraphicsSwitchTurnsTheGameScenesFlaresOff) {
    GameWorld world;
    world.loadGame();
    world.frames(3);
    ASSERT_NE(Settings::Instance, nullptr);
    // With no flares in the list, both loops below would pass without checking anything.
    ASSERT_FALSE(LensFlareObject::all().empty());
    // Goes through the toggle of the settings panel and not the static switch, so the wiring
    // between the two is tested as well.
    Settings::Instance->wiring.graphicsToggle->setIsOn(false);
    world.frames(2);
    for (LensFlareObject* flare : LensFlareObject::all()) {
        // Asks for the state in the hierarchy, so a flare counts as off even if it is a parent
        // that was switched off.
        EXPECT_FALSE(flare->gameObject().activeInHierarchy());
        for (GameObject* o : flare->canvasObjects())
            EXPECT_FALSE(o->activeSelf());
    }
    // Switching back on must restore the flares, and it also leaves the graphics setting on for
    // later tests.
    Settings::Instance->wiring.graphicsToggle->setIsOn(true);
    world.frames(2);
    for (LensFlareObject* flare : LensFlareObject::all())
        EXPECT_TRUE(shown(*flare));
}

} // namespace
} // namespace ob::game

// The GL backend drawing real frames offscreen (under Xvfb in CI): lighting, culling, blending,
// particles, the overlay, post-processing, the planet and shield looks, instancing, screenshots,
// and the same shaders on an OpenGL ES 3.0 context. Without a display these tests are skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Flashes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TestMeshes.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "support/GlTestContext.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <tuple>

namespace ob {
namespace {

// The frame size the pixel positions in the tests are written for. The camera's axis meets the
// frame at its middle, (80, 60), so a mesh around the world origin can be sampled there without
// projecting a point.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

using test::Pixel;

// Draws real frames with a shared GL backend and a fresh world for each test. SetUp() joins the
// two; a test then loads a scene, queues overlay quads if it needs them, calls drawFrame() and
// samples the result with at() or atWorld(). The backend and the Screen size outlive the test, so
// whatever a test changes on them has to be put back, while the world, the render system and the
// pixels read back go with the fixture.
class GlRenderingTest : public ::testing::Test {
protected:
    // Asked from SetUp(), which runs after the whole object is constructed, so a derived fixture's
    // override decides which context is requested.
    virtual bool openGlEs() const { return false; }

    void SetUp() override {
        test::GlTestContext& context = test::GlTestContext::shared(kWidth, kHeight, openGlEs());
        // A missing display or context skips the test, but a context whose backend could not be
        // built fails it, so a broken shader cannot pass as a skip. After a skip `backend` stays
        // null and TearDown() still runs, which is why the derived fixtures test the pointer
        // there.
        if (!context.skipReason.empty()) GTEST_SKIP() << context.skipReason;
        ASSERT_TRUE(context.backend) << context.buildError;
        // GL calls go to whichever context is current on the thread, and another test may have
        // left its own window's context current.
        context.window->makeCurrent();
        backend = context.backend.get();
        Screen::setSize(kWidth, kHeight);
        world.engine().addSystem(system);
        system.setBackend(backend);
    }
    // The Screen size is global, so later tests would otherwise inherit this small frame.
    void TearDown() override { Screen::setSize(1280, 720); }

    // A camera at (0, 0, -5) looking along +z over a black background.
    static Camera& addCamera(Scene& s) {
        GameObject& o = s.createObject("camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -5});
        Camera& camera = o.addComponent<Camera>();
        // On black, a pixel sum of zero means that nothing was drawn there, and additive or
        // half-clear colours can be read without a share of the background.
        camera.clearColor = Color::black();
        return camera;
    }
    static Light& addSun(Scene& s, const Vector3& travelling, float intensity = 1) {
        GameObject& o = s.createObject("sun");
        // Turns the object's forward axis along the direction of travel, so {0, 0, 1} shines from
        // the camera's side onto surfaces whose normal is (0, 0, -1). The light's type is left at
        // its default.
        o.transform().setRotation(math::lookRotation(travelling));
        Light& light = o.addComponent<Light>();
        light.intensity = intensity;
        return light;
    }
    static MeshRenderer& addMesh(Scene& s, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                 const Vector3& position) {
        GameObject& o = s.createObject("mesh");
        o.transform().setPosition(position);
        return o.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }
    // Additive sparks that stay where they are emitted, of size 1, for five seconds; none yet.
    static ParticleSystem& addStillSparks(Scene& s, const Vector3& position) {
        GameObject& o = s.createObject("sparks");
        o.transform().setPosition(position);
        ParticleSystem& sparks = o.addComponent<ParticleSystem>();
        // With no emission over time, particles appear only when a test calls emit(). Equal
        // minimum and maximum values take the chance out of speed, size and lifetime, so the
        // pixels covered can be worked out beforehand.
        sparks.settings.rateOverTime = 0;
        sparks.settings.shape = ParticleSystem::Shape::Point;
        sparks.settings.speedMin = sparks.settings.speedMax = 0;
        sparks.settings.sizeMin = sparks.settings.sizeMax = 1;
        sparks.settings.lifetimeMin = sparks.settings.lifetimeMax = 5;
        sparks.material = material(ShaderKind::Additive, {1, 0.8f, 0.2f, 1});
        return sparks;
    }
    static std::shared_ptr<Material> material(ShaderKind kind, const Color& color) {
        auto m = std::make_shared<Material>(kind);
        m->setColor(color);
        return m;
    }

    void drawFrame() {
        // One engine frame draws the scene and the queued overlay, so quads have to be added
        // before this call, and added again for the next frame. The asserts below leave only this
        // function when they fail; the calling test carries on.
        world.frames(1);
        ASSERT_TRUE(frame.read(*backend));
        ASSERT_EQ(frame.width, kWidth);
        ASSERT_EQ(frame.height, kHeight);
    }
    Pixel at(int x, int y) const { return frame.at(x, y); }
    Pixel atWorld(const Vector3& point) const {
        // Goes through the main camera as it stands now, so a scene with a camera must be loaded.
        // The fraction is cut off to give the pixel the point falls in; whether something nearer
        // hides the point is not considered.
        const Vector3 s = Camera::main()->worldToScreenPoint(point);
        return at(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    void quad(const Vector2& from, const Vector2& to, const Color& color, const Texture* texture = nullptr,
              bool additive = false, bool alphaTexture = false) {
        // `from` is the lower left corner and `to` the upper right one, in pixels, and texture
        // coordinate (0, 0) lies at `from`.
        const Vector2 corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        system.overlay().addQuad(corners, uvs, color, texture, additive, alphaTexture);
    }

    // One small quad of every kind, plain and textured (white), under a sun and a point light:
    // programs are built on first draw, so each must build, draw and log nothing.
    void drawsEveryKindPlainAndTextured() {
        const ShaderKind kinds[] = {ShaderKind::Lit,         ShaderKind::Unlit,    ShaderKind::Planet,
                                    ShaderKind::Transparent, ShaderKind::Additive, ShaderKind::Shield,
                                    ShaderKind::Interface};
        auto white =
            std::make_shared<Texture>(2, 2, Texture::Format::Rgba8, std::vector<std::uint8_t>(16, 255));
        std::vector<Vector3> places;
        world.load([&](Scene& s) {
            addCamera(s);
            addSun(s, {0, 0, 1});
            GameObject& lamp = s.createObject("lamp");
            lamp.transform().setPosition({0, 0, -1});
            Light& point = lamp.addComponent<Light>();
            point.type = Light::Type::Point;
            point.range = 10;
            // The kinds stand in columns from x = -3 to x = 3, plain above and textured below.
            // They are stored in pairs, so place i belongs to kind i / 2 and is textured when i is
            // odd: place 5 is the textured Planet.
            for (std::size_t k = 0; k < std::size(kinds); ++k)
                for (int textured = 0; textured < 2; ++textured) {
                    const Vector3 at(-3.f + static_cast<float>(k), textured ? -0.6f : 0.6f, 0);
                    auto paint = material(kinds[k], {1, 1, 1, 1});
                    if (textured) paint->setTexture(white);
                    addMesh(s, test::quadMesh(0.5f), paint, at);
                    places.push_back(at);
                }
        });
        // Drops what loading logged, so that the error count below covers only the frame in which
        // the programs are built.
        world.clearLog();
        drawFrame();
        EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_GT(atWorld(places[i]).sum(), 0) << "kind " << i / 2 << (i % 2 ? " textured" : " plain");
    }

    test::TestWorld world;
    RenderSystem system;
    gl::GlBackend* backend = nullptr;
    test::FramePixels frame;
};

TEST_F(GlRenderingTest, LitSideFacingTheLightIsBrighterThanTheShadowSide) {
    world.load([](Scene& s) {
        addCamera(s);
        // The light travels towards -x, so the half of the sphere on the +x side is the lit one.
        addSun(s, {-1, 0, 0}); // from the right
        addMesh(s, test::sphereMesh(1.5f, 16, 24), material(ShaderKind::Lit, {0.8f, 0.8f, 0.8f, 1}),
                {0, 0, 0});
    });
    drawFrame();
    // 60 degrees round from the point nearest the camera gives (1.3, 0, -0.75) and its mirror
    // image. Both are still in view, as the sphere's outline is seen at about 72 degrees (cosine
    // 1.5 / 5), and they face well towards and away from the light.
    const float a = 60 * math::kDegToRad;
    const Pixel lit = atWorld({1.5f * std::sin(a), 0, -1.5f * std::cos(a)});
    const Pixel shadow = atWorld({-1.5f * std::sin(a), 0, -1.5f * std::cos(a)});
    EXPECT_GT(lit.sum(), shadow.sum() + 200) << lit << " vs " << shadow;
    EXPECT_GT(shadow.sum(), 3 * 30) << "the ambient term keeps the shadow side visible";
    EXPECT_EQ(at(2, 2).sum(), 0) << "the background is the camera's clear colour";
}

// A grey quad facing the camera under light set-ups that follow one another frame by frame; each
// shade is the lighting model's at the quad's corners (all four alike), which the surface between
// them takes on.
TEST_F(GlRenderingTest, LightsOfEitherTypeAddUpFrameByFrameAsTheSetUpChanges) {
    struct Lamp {
        Light::Type type;
        Vector3 place; // the direction a sun travels in, or a point light's position
        Color color;
        float intensity;
        float range = 10;
    };
    struct Case {
        const char* name;
        std::vector<Lamp> lights;
    };
    // Facing the quad squarely, this sun adds 0.6 * 0.5 * 255 = 76.5 to each channel. The red one
    // strikes at 45 degrees and adds 0.5 * 0.707 * 0.5 * 255, about 45, to red alone.
    const Lamp sun{Light::Type::Directional, {0, 0, 1}, Color::white(), 0.6f};
    const Lamp redSideSun{Light::Type::Directional, {1, 0, 1}, {1, 0, 0, 1}, 0.5f};
    const Lamp lamp{Light::Type::Point, {0, 0, -2}, Color::white(), 1, 4};
    const Lamp greenLamp{Light::Type::Point, {0, 0, -1.5f}, {0, 1, 0, 1}, 1.5f, 5};
    // It is 6.2 from the quad's corners with a range of 4, so the falloff clamps to zero and the
    // shade must equal that of ambient light alone.
    const Lamp farLamp{Light::Type::Point, {0, 0, -6}, Color::white(), 1, 4};
    // Weak enough that nine of them do not saturate, strong enough to count: eight add 51 to a
    // channel and nine would add 57, which is outside the tolerance of 2.
    const Lamp faintSun{Light::Type::Directional, {0, 0, 1}, Color::white(), 0.05f};
    // The order matters. The number and the types of lights go up and down from case to case, the
    // mixed case interleaves suns and lamps, and the last one repeats an earlier set-up, so lights
    // left over from the frame before would show.
    const std::vector<Case> cases{
        {"ambient alone", {}},
        {"a sun from the camera", {sun}},
        {"a second sun from the side", {sun, redSideSun}},
        {"a lamp in front", {lamp}},
        {"a lamp out of reach", {farLamp}},
        {"suns and lamps together", {redSideSun, lamp, sun, greenLamp}},
        {"the first eight of nine", std::vector<Lamp>(9, faintSun)},
        {"back to one sun", {sun}},
    };
    const float albedo = 0.5f;
    const Vector3 normal{0, 0, -1};
    // The quad has sides of 2 around the origin and the lamps stand on its axis, so the four
    // corners are equally far from them and one corner speaks for all.
    const Vector3 corner{1, 1, 0};
    // Works the lighting out a second time on the CPU for the comparison. Lights past the eighth
    // are ignored in the order they were created, and the sum is clamped only after the albedo is
    // applied, as an 8-bit target would do.
    auto expectedShade = [&](const std::vector<Lamp>& lights) {
        const Color ambient = system.ambientLight;
        // The normal's y is 0 here, so the ambient colour counts at 0.85 of its value.
        Vector3 light = Vector3(ambient.r, ambient.g, ambient.b) * (0.85f + 0.15f * normal.y);
        for (std::size_t i = 0; i < lights.size() && i < 8; ++i) {
            const Lamp& l = lights[i];
            const Vector3 color = Vector3(l.color.r, l.color.g, l.color.b) * l.intensity;
            if (l.type == Light::Type::Directional) {
                light += color * std::max(glm::dot(normal, -glm::normalize(l.place)), 0.f);
            } else {
                const Vector3 toLight = l.place - corner;
                // The falloff is a straight line to zero at the range, then squared. For the lamp
                // in front the distance is 2.45 of 4, which leaves 0.39, squared 0.15; with the
                // slant of 0.82 the light comes to 0.12, or about 16 levels on this albedo.
                const float fall = std::clamp(1 - glm::length(toLight) / l.range, 0.f, 1.f);
                light += color * std::max(glm::dot(normal, glm::normalize(toLight)), 0.f) * fall * fall;
            }
        }
        return glm::clamp(light * albedo, Vector3(0), Vector3(1)) * 255.f;
    };

    world.load([&](Scene& s) {
        addCamera(s);
        addMesh(s, test::quadMesh(2), material(ShaderKind::Lit, {albedo, albedo, albedo, 1}), {0, 0, 0});
    });
    std::vector<GameObject*> previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's lights stay in the scene but are switched off, so each frame is lit
        // by its own case only.
        for (GameObject* o : previous)
            o->setActive(false);
        previous.clear();
        for (const Lamp& l : c.lights) {
            GameObject& o = world.scene().createObject("light");
            if (l.type == Light::Type::Directional)
                o.transform().setRotation(math::lookRotation(l.place));
            else
                o.transform().setPosition(l.place);
            Light& light = o.addComponent<Light>();
            light.type = l.type;
            light.color = l.color;
            light.intensity = l.intensity;
            light.range = l.range;
            previous.push_back(&o);
        }
        drawFrame();
        const Vector3 expected = expectedShade(c.lights);
        // The middle and a point off it must have the same shade, the corners' one. Lighting
        // worked out for each pixel would fail here: the lamp in front would add about 32 levels
        // at the middle instead of 16.
        for (const Vector2& where : {Vector2{80, 60}, Vector2{70, 52}}) {
            const Pixel p = at(static_cast<int>(where.x), static_cast<int>(where.y));
            EXPECT_NEAR(p.r, expected.x, 2) << p;
            EXPECT_NEAR(p.g, expected.y, 2) << p;
            EXPECT_NEAR(p.b, expected.z, 2) << p;
        }
    }
}

TEST_F(GlRenderingTest, BackFacesAreCulled) {
    world.load([](Scene& s) {
        addCamera(s);
        // The two quads share size and colour, so only the way the mesh faces can make the right
        // one disappear. The left one proves that the material draws at all.
        addMesh(s, test::quadMesh(1.5f), material(ShaderKind::Unlit, {0, 1, 0, 1}), {-1.5f, 0, 0});
        addMesh(s, test::backwardQuadMesh(1.5f), material(ShaderKind::Unlit, {0, 1, 0, 1}), {1.5f, 0, 0});
    });
    drawFrame();
    EXPECT_EQ(atWorld({-1.5f, 0, 0}).g, 255);
    EXPECT_EQ(atWorld({1.5f, 0, 0}).sum(), 0) << "a quad seen from behind is not drawn";
}

TEST_F(GlRenderingTest, TransparentSurfacesBlendWhatIsBehindThem) {
    world.load([](Scene& s) {
        addCamera(s);
        // Listed first, drawn last: the transparent pass follows the opaque one.
        addMesh(s, test::quadMesh(2), material(ShaderKind::Transparent, {0, 0, 1, 0.5f}), {0.75f, 0, 0});
        // The red quad spans x from -1.75 to 0.25 at z = 2 and the blue one from -0.25 to 1.75 at
        // z = 0, so they overlap only around the middle of the picture.
        addMesh(s, test::quadMesh(2), material(ShaderKind::Unlit, {1, 0, 0, 1}), {-0.75f, 0, 2});
        addSun(s, {0, 0, 1}, 0.75f);
    });
    drawFrame();
    // Points on the red quad's plane (z = 2) or the blue one's (z = 0).
    const Pixel both = atWorld({0, 0, 2});
    // The line from the camera to this point crosses z = 0 at x = -1.07, left of the blue quad's
    // edge at -0.25. The line to the blue point reaches z = 2 at x = 2.1, well right of the red
    // quad.
    const Pixel redOnly = atWorld({-1.5f, 0, 2});
    const Pixel blueOnly = atWorld({1.5f, 0, 0});
    EXPECT_EQ(redOnly.r, 255);
    EXPECT_EQ(redOnly.b, 0);
    EXPECT_NEAR(blueOnly.b, 128, 20);
    EXPECT_EQ(blueOnly.r, 0);
    // At alpha 0.5 the red behind keeps 255 * 0.5 = 127.5. The blue must match the part with
    // nothing behind it, as the red quad has no blue to add.
    EXPECT_NEAR(both.r, 128, 8) << "half of the red behind shows through";
    EXPECT_NEAR(both.b, blueOnly.b, 8);
}

TEST_F(GlRenderingTest, ParticlesChangePixelsWhereTheyAre) {
    ParticleSystem* sparks = nullptr;
    world.load([&](Scene& s) {
        addCamera(s);
        sparks = &addStillSparks(s, {1.5f, 0.5f, 0});
    });
    // A frame with no particle yet shows that the later colour comes from the emitted one.
    drawFrame();
    EXPECT_EQ(atWorld({1.5f, 0.5f, 0}).sum(), 0);
    sparks->emit(1);
    drawFrame();
    const Pixel centre = atWorld({1.5f, 0.5f, 0});
    EXPECT_GT(centre.r, 200) << centre;
    // The material's colour is 1 in red and 0.2 in blue, so a tint that is lost or has its
    // channels swapped fails here.
    EXPECT_GT(centre.r, centre.b);
    EXPECT_EQ(atWorld({-1.5f, 0.5f, 0}).sum(), 0) << "nothing where there is no particle";
    // A particle of size 1 around y = 0.5 reaches up to y = 1, so y = 1.2 lies just outside it.
    EXPECT_EQ(atWorld({1.5f, 1.2f, 0}).sum(), 0) << "the quad is the particle's size";
    EXPECT_EQ(backend->statistics().particles, 1);
}

// Fewer effects: glowing bursts are drawn at the flash strength, and other particles as they are.
TEST_F(GlRenderingTest, GlowingParticlesAreDrawnAtTheFlashStrength) {
    ParticleSystem* sparks = nullptr;
    ParticleSystem* smoke = nullptr;
    world.load([&](Scene& s) {
        addCamera(s);
        sparks = &addStillSparks(s, {1.5f, 0.5f, 0});
        smoke = &addStillSparks(s, {-1.5f, 0.5f, 0});
        // Same emitter and same kind of particle; only the material differs, so the blend alone
        // decides whether the flash strength applies.
        smoke->material = material(ShaderKind::Transparent, {0.2f, 0.4f, 1, 1});
    });
    sparks->emit(1);
    smoke->emit(1);
    drawFrame();
    const Pixel glow = atWorld({1.5f, 0.5f, 0});
    const Pixel puff = atWorld({-1.5f, 0.5f, 0});
    Flashes::setStrength(0.35f);
    drawFrame();
    const Pixel dimmed = atWorld({1.5f, 0.5f, 0});
    // The strength is global, so it goes back to 1 before the checks and later tests draw at full
    // strength.
    Flashes::setStrength(1);
    // Over black an additive particle shows just its own colour, so the dimmed pixel is the full
    // one times 0.35, give or take rounding: 200 would become 70.
    EXPECT_NEAR(dimmed.r, glow.r * 0.35, 3) << glow << " " << dimmed;
    EXPECT_NEAR(dimmed.g, glow.g * 0.35, 3) << glow << " " << dimmed;
    EXPECT_EQ(atWorld({-1.5f, 0.5f, 0}), puff) << "only glowing particles are flashes";
}

TEST_F(GlRenderingTest, OverlayQuadsAreDrawnInPixelsFromTheBottomLeft) {
    // Texture rows: the first row is v = 0, at the bottom of the quad.
    const Texture texture(2, 2, Texture::Format::Rgba8,
                          {0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0, 255}, false);
    // A single texel with a coverage of 128. White drawn through it over black leaves 128 in each
    // channel, where an opaque quad would leave 255.
    const Texture coverage(1, 1, Texture::Format::R8, {128});
    world.load([](Scene& s) { addCamera(s); });
    quad({10, 10}, {30, 30}, {1, 0, 0, 1});
    quad({50, 10}, {70, 30}, Color::white(), &texture);
    quad({90, 10}, {110, 30}, Color::white(), &coverage, false, true);
    // The last two quads overlap between x = 20 and 30. There the added blue joins the red to make
    // magenta, and to the right of it the blue lies on black alone.
    quad({10, 50}, {30, 70}, {1, 0, 0, 1});
    quad({20, 50}, {40, 70}, {0, 0, 1, 1}, nullptr, true);
    drawFrame();
    // Sampled pixels and their colours. A quad from 10 to 30 covers pixels 10 to 29, so 9 and 31
    // are outside it. The textured quad shows each texel as a 10 pixel square, with a sample in
    // the middle of each.
    const std::array<std::pair<std::array<int, 2>, std::array<int, 3>>, 10> expected{{
        {{20, 20}, {255, 0, 0}},
        {{9, 20}, {0, 0, 0}},
        {{20, 31}, {0, 0, 0}},
        {{55, 15}, {0, 255, 0}},
        {{65, 15}, {0, 0, 255}},
        {{55, 25}, {255, 255, 255}},
        {{65, 25}, {255, 255, 0}},
        {{100, 20}, {128, 128, 128}},
        {{25, 60}, {255, 0, 255}},
        {{35, 60}, {0, 0, 255}},
    }};
    for (const auto& [where, colour] : expected) {
        const Pixel p = at(where[0], where[1]);
        EXPECT_NEAR(p.r, colour[0], 2) << "at " << where[0] << "," << where[1] << ": " << p;
        EXPECT_NEAR(p.g, colour[1], 2) << "at " << where[0] << "," << where[1] << ": " << p;
        EXPECT_NEAR(p.b, colour[2], 2) << "at " << where[0] << "," << where[1] << ": " << p;
    }
}

// Each case stacks full quads on one square; the last one is on top. Flat, colour-textured and text
// (coverage) quads can share a draw; a second colour texture or a change of blend cannot.
TEST_F(GlRenderingTest, OverlayRunsOfFlatTexturedAndTextQuadsAreOneDrawInSubmissionOrder) {
    const Texture green(1, 1, Texture::Format::Rgba8, {0, 255, 0, 255}, false);
    const Texture blue(1, 1, Texture::Format::Rgba8, {0, 0, 255, 255}, false);
    // Both text textures hold the same single byte, so when they need two draws it is because they
    // are different textures, not because their contents differ.
    const Texture text(1, 1, Texture::Format::R8, {255}, false);
    const Texture otherText(1, 1, Texture::Format::R8, {255}, false);
    struct Layer {
        const Texture* texture;
        Color color;
        bool additive = false;
    };
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        int draws;
        std::array<int, 3> top;
    };
    const Color white = Color::white(), red{1, 0, 0, 1}, yellow{1, 1, 0, 1};
    // The expected tops follow from blending the layers in order. In the half glow case red
    // becomes (255, 0, 128) after the glow, and the half-clear blue panel then gives (128, 0, 64 +
    // 128). For the over-bright tint, 255 saturates to 1 first, so 0.3 of red over blue is 77 and
    // 179; left unsaturated it would be full red.
    const std::vector<Case> cases{
        {"flat, icon and text alternating",
         {{nullptr, red}, {&green, white}, {&text, yellow}, {nullptr, red}, {&green, white}, {&text, yellow}},
         1,
         {255, 255, 0}},
        {"text under an icon", {{&text, yellow}, {&green, white}}, 1, {0, 255, 0}},
        {"two icons", {{&green, white}, {&blue, white}}, 2, {0, 0, 255}},
        {"two text atlases", {{&text, red}, {&otherText, yellow}}, 2, {255, 255, 0}},
        {"an added glow", {{nullptr, red}, {nullptr, {0, 1, 0, 1}, true}}, 2, {255, 255, 0}},
        {"back after the glow",
         {{nullptr, red}, {nullptr, {0, 0, 1, 1}, true}, {&green, white}},
         3,
         {0, 255, 0}},
        // Part-clear layers check the blends of each way of texturing, and that blending comes back
        // after a flat opaque draw that needs none.
        {"a half-clear icon over a flat panel",
         {{nullptr, red}, {&green, {1, 1, 1, 0.5f}}},
         1,
         {128, 128, 0}},
        {"half-clear text over an icon", {{&green, white}, {&text, {1, 0, 0, 0.5f}}}, 1, {128, 128, 0}},
        {"a half-strength glow", {{nullptr, red}, {nullptr, {0, 1, 0, 0.5f}, true}}, 2, {255, 128, 0}},
        {"a half glow and a half-clear panel over a flat one",
         {{nullptr, red}, {nullptr, {0, 0, 1, 0.5f}, true}, {nullptr, {0, 0, 1, 0.5f}}},
         3,
         {128, 0, 192}},
        // Channels above 1 saturate before the blend, as on any 8-bit screen: a tint of (255, 0, 0)
        // at 0.3 over blue is a light red veil, not a red wall.
        {"an over-bright clear tint", {{&blue, white}, {nullptr, {255, 0, 0, 0.3f}}}, 1, {77, 0, 179}},
        {"an over-bright glow", {{&blue, white}, {nullptr, {0, 255, 0, 0.25f}, true}}, 2, {0, 64, 255}},
    };
    world.load([](Scene& s) { addCamera(s); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layers are queued afresh for each case. Neighbouring layers differ in texture or
        // blend, so the draw list gives each one its own command.
        for (const Layer& layer : c.layers)
            quad({10, 10}, {30, 30}, layer.color, layer.texture, layer.additive, layer.texture == &text);
        drawFrame();
        // The scene holds only a camera, so the draws counted are the overlay's. The commands are
        // counted before they are joined: the first case has six commands but a single draw.
        EXPECT_EQ(backend->statistics().drawCalls, c.draws);
        EXPECT_EQ(backend->statistics().overlayCommands, static_cast<int>(c.layers.size()));
        const Pixel p = at(20, 20);
        EXPECT_NEAR(p.r, c.top[0], 2) << p;
        EXPECT_NEAR(p.g, c.top[1], 2) << p;
        EXPECT_NEAR(p.b, c.top[2], 2) << p;
        EXPECT_EQ(at(5, 5).sum(), 0) << "nothing outside the quads";
    }
}

TEST_F(GlRenderingTest, PostProcessingGradesTheSceneButNotTheOverlay) {
    PostProcessing* post = nullptr;
    world.load([&](Scene& s) {
        addCamera(s);
        addMesh(s, test::quadMesh(20), material(ShaderKind::Unlit, {0.4f, 0.4f, 0.4f, 1}), {0, 0, 0});
        GameObject& o = s.createObject("post");
        post = &o.addComponent<PostProcessing>();
        // Bloom and vignette are off and contrast and saturation are neutral, so only exposure and
        // tint change the picture and the graded colour can be worked out by hand.
        post->bloomIntensity = 0;
        post->contrast = 1;
        post->saturation = 1;
        post->vignette = 0;
        post->exposure = 2;
        post->tint = {1, 0.5f, 0.5f, 1};
        // Starts switched off, so the first frame is the ungraded reference.
        o.setActive(false);
    });
    quad({0, 0}, {10, 10}, {0, 1, 0, 1});
    drawFrame();
    const Pixel plain = at(80, 60);
    // 0.4 * 255 = 102. With exposure 2 red becomes 204, and the tint of 0.5 brings green back to
    // 102.
    EXPECT_NEAR(plain.r, 102, 2);

    post->gameObject().setActive(true);
    quad({0, 0}, {10, 10}, {0, 1, 0, 1});
    drawFrame();
    const Pixel graded = at(80, 60);
    EXPECT_NEAR(graded.r, 204, 3) << "exposure 2";
    EXPECT_NEAR(graded.g, 102, 3) << "tint halves green";
    const Pixel overlay = at(5, 5);
    EXPECT_EQ(overlay.g, 255);
    // The tint and exposure would change this pixel if the overlay were drawn first; a second quad
    // is queued above because the first frame used up the other one.
    EXPECT_EQ(overlay.r, 0) << "the overlay is drawn after post-processing";
}

TEST_F(GlRenderingTest, BloomSpreadsLightAroundBrightObjects) {
    PostProcessing* post = nullptr;
    world.load([&](Scene& s) {
        addCamera(s);
        auto glow = std::make_shared<Material>(ShaderKind::Lit);
        // A black surface reflects neither ambient light nor a sun, so all the light from this
        // quad is its emission.
        glow->setColor(Color::black());
        glow->setColor(Material::emissionColorId(), {3, 3, 3, 1}); // saturates to white
        addMesh(s, test::quadMesh(1.5f), glow, {0, 0, 0});
        GameObject& o = s.createObject("post");
        post = &o.addComponent<PostProcessing>();
        post->bloomThreshold = 0.5f;
        post->bloomIntensity = 1;
        post->contrast = 1;
        post->saturation = 1;
        post->vignette = 0;
        o.setActive(false);
    });
    drawFrame();
    EXPECT_EQ(at(80, 60).sum(), 3 * 255) << "emission adds onto the surface and saturates";
    // The quad ends at x = 0.75, so these points lie 0.3 and 0.75 outside it. The first is checked
    // black without bloom, so that light found there later can only be the glow.
    const Vector3 beside{1.05f, 0, 0}, further{1.5f, 0, 0};
    EXPECT_EQ(atWorld(beside).sum(), 0);
    post->gameObject().setActive(true);
    drawFrame();
    EXPECT_GT(atWorld(beside).sum(), 3 * 20) << "the glow reaches beyond the object";
    EXPECT_GT(atWorld(beside).sum(), atWorld(further).sum()) << "and fades with distance";
    EXPECT_EQ(at(2, 2).sum(), 0) << "far away stays dark";
}

TEST_F(GlRenderingTest, PlanetSurfaceTurnsGreenWithProgress) {
    const Color barren{0.55f, 0.4f, 0.25f, 1};
    std::shared_ptr<Material> planet = std::make_shared<Material>(ShaderKind::Planet);
    world.load([&](Scene& s) {
        addCamera(s);
        addSun(s, {0, 0, 1}, 0.75f);
        // All the corners get the barren colour and the same texture coordinates, so the whole
        // quad turns green evenly and its middle pixel stands for all of it.
        addMesh(s, test::quadMesh(3, barren, {0.5f, 1}), planet, {0, 0, 0});
    });
    auto render = [&](float progress) {
        planet->setFloat(Material::progressId(), progress);
        drawFrame();
        return at(80, 60);
    };
    const Pixel start = render(0);
    EXPECT_GT(start.r, start.g) << "barren at progress 0: " << start;
    // Recovers the strength of the light from the red channel at progress 0. The expected colours
    // below use it, so the test checks the change of colour without depending on the lighting
    // itself.
    const float light = static_cast<float>(start.r) / (255 * barren.r);
    // uv.y = 1 picks the high green; uv.x = 0.5 is half-way along the greening order.
    const Vector3 green{0.45f, 0.72f, 0.28f};
    // At this place in the order the change has not begun at 3, is half done at 4 and is complete
    // by 8. Half-way, red is (0.55 + 0.45) / 2 = 0.5 and green 0.56, before the light. Going back
    // to 3 at the end shows that the colour follows the current value and not the highest one
    // reached.
    for (const auto& [progress, blend] : {std::pair{4.f, 0.5f}, std::pair{8.f, 1.f}, std::pair{3.f, 0.f}}) {
        const Pixel p = render(progress);
        const Vector3 expected =
            glm::mix(Vector3(barren.r, barren.g, barren.b), green, blend) * light * 255.f;
        EXPECT_NEAR(p.r, expected.x, 4) << "progress " << progress << ": " << p;
        EXPECT_NEAR(p.g, expected.y, 4) << "progress " << progress << ": " << p;
        EXPECT_NEAR(p.b, expected.z, 4) << "progress " << progress << ": " << p;
    }
}

TEST_F(GlRenderingTest, ShieldIsASeeThroughShellWithABrightRim) {
    world.load([](Scene& s) {
        addCamera(s);
        // A red wall behind the shell: red at a sample shows how much comes through and blue how
        // much the shell adds, as neither colour contains the other.
        addMesh(s, test::quadMesh(8), material(ShaderKind::Unlit, {1, 0, 0, 1}), {0, 0, 4});
        addMesh(s, test::sphereMesh(1.5f, 24, 32), material(ShaderKind::Shield, {0, 0.6f, 1, 0.01f}),
                {0, 0, 0});
    });
    drawFrame();
    const Pixel centre = atWorld({0, 0, -1.5f});
    const float a = 80 * math::kDegToRad;
    // On a true sphere this point projects just inside the outline, as 1.48 / 4.74 = 0.312 is
    // slightly less than the 0.314 of the line touching the sphere from the camera. The pixel
    // therefore shows the shell nearly edge on.
    const Pixel rim = atWorld({1.5f * std::sin(a), 0, -1.5f * std::cos(a)});
    EXPECT_GT(centre.r, 180) << "the centre lets what is behind show: " << centre;
    EXPECT_GT(centre.b, 10) << "but is tinted: " << centre;
    EXPECT_GT(rim.b, centre.b + 60) << "rim " << rim << " centre " << centre;
    EXPECT_LT(rim.r, centre.r);
}

TEST_F(GlRenderingTest, WorldSpaceInterfaceUsesTextCoverageOverTheScene) {
    // A label texture: left column covered, right column empty.
    auto atlas =
        std::make_shared<Texture>(2, 1, Texture::Format::R8, std::vector<std::uint8_t>{255, 0}, false);
    world.load([&](Scene& s) {
        addCamera(s);
        addMesh(s, test::quadMesh(6), material(ShaderKind::Unlit, {1, 0, 0, 1}), {0, 0, 2});
        auto text = material(ShaderKind::Interface, {1, 1, 1, 1});
        text->setTexture(atlas);
        auto label = test::quadMesh(2);
        // Works on a copy of the vertices and sets it back with the same indices. The new
        // coordinates stretch the two texels across the label, so its left half is covered and its
        // right half is empty.
        std::vector<Vertex> v = label->vertices();
        v[0].uv = {0, 0};
        v[1].uv = {0, 1};
        v[2].uv = {1, 1};
        v[3].uv = {1, 0};
        label->set(v, label->indices());
        addMesh(s, label, text, {0, 0, 0});
    });
    drawFrame();
    // x = -0.5 and x = 0.5 are a quarter and three quarters across the label, the middles of the
    // two texels, away from the border between them.
    EXPECT_EQ(atWorld({-0.5f, 0, 0}).sum(), 3 * 255) << "covered texels draw the label colour";
    const Pixel clear = atWorld({0.5f, 0, 0});
    EXPECT_EQ(clear.r, 255);
    EXPECT_EQ(clear.g, 0) << "uncovered texels show the scene behind";
}

TEST_F(GlRenderingTest, RepeatedMeshesAreOneInstancedDrawAndOffscreenOnesAreCulled) {
    world.load([](Scene& s) {
        addCamera(s);
        auto mesh = test::sphereMesh(0.2f, 6, 8);
        auto paint = material(ShaderKind::Unlit, {0, 1, 1, 1});
        // Six columns and five rows, from (-2.5, -1.5) to (2.5, 1.5). The mesh and the material
        // are the same objects throughout, which is what lets the thirty become a single draw.
        for (int i = 0; i < 30; ++i)
            addMesh(s, mesh, paint,
                    {-2.5f + static_cast<float>(i % 6), -1.5f + static_cast<float>(i / 6) * 0.75f, 0});
        addMesh(s, mesh, paint, {0, 0, -20}); // behind the camera
    });
    drawFrame();
    const gl::GlFrameStatistics& stats = backend->statistics();
    EXPECT_EQ(stats.meshInstances, 30);
    EXPECT_EQ(stats.culled, 1);
    EXPECT_EQ(stats.drawCalls, 1);
    // The first and last spheres, at opposite corners of the grid and sampled on the side towards
    // the camera. The counts alone would not notice instances drawn in the wrong place.
    EXPECT_EQ(atWorld({-2.5f, -1.5f, -0.2f}).g, 255);
    EXPECT_EQ(atWorld({2.5f, 1.5f, -0.2f}).g, 255);
}

// The program's only backend lets art made once keep no CPU copy: geometry and pixels go at upload
// (counts and bounds stay) and their GPU copies outlive the sweep of long-unused ones, which frees
// the others and uploads them again from their CPU copies. Without the switch nothing is let go.
TEST_F(GlRenderingTest, ArtMadeOnceLetsItsCopiesGoAtUploadAndIsStillDrawnAfterTheSweep) {
    // The backend is shared with other tests, so the destructor turns the switch off again however
    // this test ends.
    struct Release {
        gl::GlBackend& backend;
        ~Release() { backend.setReleaseUploadedCopies(false); }
    } release{*backend};
    // Four cases: `earlier` is allowed to let go but is uploaded before the switch, `once` and
    // `picture` are allowed and uploaded after it, and `kept` does not give permission.
    auto earlier = test::quadMesh(1);
    earlier->allowReleaseAfterUpload();
    auto once = test::quadMesh(1.5f);
    once->allowReleaseAfterUpload();
    auto kept = test::quadMesh(1.5f);
    auto picture =
        std::make_shared<Texture>(2, 2, Texture::Format::Rgba8, std::vector<std::uint8_t>(16, 255));
    picture->allowReleaseAfterUpload();
    // Noted before the upload, while the geometry is still there, to compare with what the mesh
    // reports once its vertices are gone.
    const Bounds bounds = once->bounds();
    const std::size_t triangles = once->triangleCount();

    std::vector<GameObject*> shown;
    world.load([&](Scene& s) {
        addCamera(s);
        shown.push_back(
            &addMesh(s, earlier, material(ShaderKind::Unlit, {1, 1, 0, 1}), {0, -1.6f, 0}).gameObject());
    });
    drawFrame();
    EXPECT_FALSE(earlier->vertices().empty()) << "uploaded before the switch: kept";

    backend->setReleaseUploadedCopies(true);
    world.load([&](Scene& s) {
        addCamera(s);
        // assign() replaces the pointer into the first scene, so only objects of the new one are
        // switched off and on below.
        shown.assign(
            {&addMesh(s, once, material(ShaderKind::Unlit, {0, 1, 0, 1}), {-1.5f, 0, 0}).gameObject(),
             &addMesh(s, kept, material(ShaderKind::Unlit, {1, 0, 0, 1}), {1.5f, 0, 0}).gameObject()});
        auto textured = material(ShaderKind::Unlit, {0, 0, 1, 1});
        textured->setTexture(picture);
        shown.push_back(&addMesh(s, test::quadMesh(1), textured, {0, 1.6f, 0}).gameObject());
    });
    drawFrame();
    // The counts and the bounds must survive the loss of the data, or an emptied mesh could no
    // longer be culled or drawn.
    EXPECT_TRUE(once->vertices().empty());
    EXPECT_TRUE(once->indices().empty());
    EXPECT_EQ(once->triangleCount(), triangles);
    EXPECT_EQ(once->bounds().min, bounds.min);
    EXPECT_EQ(once->bounds().max, bounds.max);
    EXPECT_FALSE(kept->vertices().empty()) << "not allowed to: kept";
    EXPECT_TRUE(picture->pixels().empty());
    EXPECT_EQ(picture->width(), 2);

    // Unused for longer than the sweep waits, then shown again.
    for (GameObject* o : shown)
        o->setActive(false);
    world.frames(1500);
    for (GameObject* o : shown)
        o->setActive(true);
    drawFrame();
    // The green quad and the blue picture have no CPU copy left, so they can only appear if the
    // sweep spared their GPU copies. The red quad still has its vertices and can be uploaded
    // again.
    EXPECT_EQ(atWorld({-1.5f, 0, 0}), (Pixel{0, 255, 0}));
    EXPECT_EQ(atWorld({1.5f, 0, 0}), (Pixel{255, 0, 0}));
    EXPECT_EQ(atWorld({0, 1.6f, 0}), (Pixel{0, 0, 255}));
}

TEST_F(GlRenderingTest, ScreenshotSavesTheDrawnFrameTopRowFirst) {
    const auto path = std::filesystem::temp_directory_path() / "ob-render-gl-shot.png";
    world.load([](Scene& s) { addCamera(s); });
    // Covers y from 100 to 120, the top of a frame counted from the bottom. In the file that is
    // the first twenty rows.
    quad({0, kHeight - 20.f}, {20, static_cast<float>(kHeight)}, {1, 0, 0, 1}); // top-left
    drawFrame();
    ASSERT_TRUE(system.saveScreenshot(path.string()));
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes a pixel four bytes whatever the file holds, so pixel (5, 5)
    // starts at byte (5 * 160 + 5) * 4 = 3220. Row 0 is the top of the picture, and a file written
    // upside down would swap the two samples.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    const std::array<int, 4> topLeft{png[(5 * w + 5) * 4], png[(5 * w + 5) * 4 + 1], png[(5 * w + 5) * 4 + 2],
                                     png[(5 * w + 5) * 4 + 3]};
    const int bottomLeftRed = png[((h - 5) * w + 5) * 4];
    // The samples are copied out above, so the image and the file are gone before the checks run.
    stbi_image_free(png);
    std::filesystem::remove(path);
    EXPECT_EQ(topLeft, (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(bottomLeftRed, 0);
}

// Presented frames are drawn straight into the window (the grade writes there when post-processing
// is on), so the window needs its own depth buffer and the same passes; the picture must not change.
class GlWindowFrameTest : public GlRenderingTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        // Other tests share this backend and expect offscreen frames. The pointer is null when
        // SetUp() skipped the test.
        if (backend) backend->setPresentToWindow(false);
        GlRenderingTest::TearDown();
    }
};

TEST_P(GlWindowFrameTest, AFrameDrawnIntoTheWindowIsTheOffscreenPicture) {
    const bool postProcessing = GetParam();
    ParticleSystem* sparks = nullptr;
    world.load([&](Scene& s) {
        addCamera(s);
        addSun(s, {-0.5f, -0.3f, 1}, 0.8f);
        // A sphere in front of a wall: only the depth buffer keeps the wall off the sphere.
        addMesh(s, test::quadMesh(8), material(ShaderKind::Lit, {0.3f, 0.6f, 0.9f, 1}), {0, 0, 2});
        addMesh(s, test::sphereMesh(1, 12, 16), material(ShaderKind::Lit, {0.9f, 0.5f, 0.2f, 1}), {0, 0, 0});
        addMesh(s, test::quadMesh(2), material(ShaderKind::Transparent, {0, 1, 0, 0.5f}), {1.5f, -1, -1});
        sparks = &addStillSparks(s, {-1.5f, 1, -1});
        if (postProcessing) s.createObject("post").addComponent<PostProcessing>();
    });
    // The one particle stands still, so nothing in the scene moves between the two frames and they
    // can be compared exactly.
    sparks->emit(1);
    // Draws the same frame to either target and returns a copy of its pixels, because the next
    // frame is read into the same `frame`. The overlay quad is queued again each time.
    auto draw = [&](bool inWindow) {
        backend->setPresentToWindow(inWindow);
        quad({4, 4}, {40, 24}, {1, 0, 1, 0.75f});
        drawFrame();
        return frame.rgba;
    };
    const std::vector<std::uint8_t> offscreen = draw(false);
    const std::vector<std::uint8_t> inWindow = draw(true);
    ASSERT_EQ(inWindow.size(), offscreen.size());
    int different = 0;
    // Compares red, green and blue and leaves alpha out. The break counts a pixel once, however
    // many of its channels differ.
    for (std::size_t i = 0; i < offscreen.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (inWindow[i + c] != offscreen[i + c]) {
                ++different;
                break;
            }
    EXPECT_EQ(different, 0) << "pixels that differ between the window and the offscreen frame";
    // Checked apart from the comparison, which two equally wrong pictures would also pass. The
    // sphere is mostly red and the wall mostly blue, so more red than blue means the nearer
    // surface won.
    const Pixel sphere = atWorld({0, 0, -1});
    EXPECT_GT(sphere.r, sphere.b) << "the sphere is in front of the wall in the window too: " << sphere;
    EXPECT_EQ(at(20, 14).g, 0) << "the overlay is drawn into the window";
}

// Runs the test for false and true, named Plain and Graded in the results.
INSTANTIATE_TEST_SUITE_P(PostProcessing, GlWindowFrameTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("Graded") : std::string("Plain");
                         });

// A scene drawn with fewer pixels than the frame is stretched over all of it: the picture stays
// where it is, graded or plain, in the window or offscreen, and the overlay keeps every pixel.
class GlSceneScaleTest : public GlRenderingTest,
                         public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void TearDown() override {
        // Puts the shared backend back to offscreen frames; the pointer is null after a skip.
        if (backend) backend->setPresentToWindow(false);
        GlRenderingTest::TearDown();
    }
    // The smallest rectangle holding every pixel that passes `test`, as {left, bottom, right, top}.
    std::array<int, 4> bounds(const std::function<bool(const Pixel&)>& test) const {
        // Starts as an inside-out box. If no pixel passes, right and top stay -1, which the test
        // checks for before it compares edges.
        std::array<int, 4> box{kWidth, kHeight, -1, -1};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (test(at(x, y)))
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
        return box;
    }
};

TEST_P(GlSceneScaleTest, AHalfScaleSceneCoversTheSamePlacesAndTheOverlayStaysSharp) {
    const auto [graded, inWindow] = GetParam();
    // The copy in the capture is needed because a lambda cannot capture a structured binding
    // directly in C++17.
    world.load([graded = graded](Scene& s) {
        addCamera(s);
        addMesh(s, test::quadMesh(2), material(ShaderKind::Unlit, {1, 1, 1, 1}), {-0.6f, 0, 0});
        addMesh(s, test::quadMesh(1), material(ShaderKind::Unlit, {1, 0, 0, 1}), {1.6f, 0.9f, 0});
        if (!graded) return;
        PostProcessing& post = s.createObject("post").addComponent<PostProcessing>();
        // Keeps the grade from spreading, darkening or shifting the two colours, so the same
        // thresholds find the quads with and without it.
        post.bloomIntensity = 0;
        post.contrast = 1;
        post.saturation = 1;
        post.vignette = 0;
    });
    backend->setPresentToWindow(inWindow);
    // Pure red or green sums to 255, below the limit of 384, so the red quad and the green overlay
    // are not taken for white. The red test in turn leaves out white because white has green in
    // it.
    const auto white = [](const Pixel& p) { return p.sum() > 3 * 128; };
    const auto red = [](const Pixel& p) { return p.r > 128 && p.g < 64; };
    const auto draw = [&](float scale) {
        system.setSceneScaleSetting(scale);
        quad({4, 4}, {13, 11}, {0, 1, 0, 1});
        drawFrame();
        return std::make_pair(bounds(white), bounds(red));
    };
    // The full-size frame is the reference, 160 * 120 = 19200 scene pixels. Half the scale on both
    // sides leaves 80 * 60 = 4800, a quarter.
    const auto [fullWhite, fullRed] = draw(1);
    EXPECT_EQ(backend->statistics().scenePixels, kWidth * kHeight);
    const auto [halfWhite, halfRed] = draw(0.5f);
    EXPECT_EQ(backend->statistics().scenePixels, kWidth * kHeight / 4);
    ASSERT_GE(fullWhite[2], 0);
    ASSERT_GE(fullRed[2], 0);
    // One scene pixel is two frame pixels wide at half scale, so an edge may land a pixel away
    // after stretching, but no further.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(halfWhite[i], fullWhite[i], 1) << "edge " << i << " of the white quad";
        EXPECT_NEAR(halfRed[i], fullRed[i], 1) << "edge " << i << " of the red quad";
    }
    // The overlay quad covers x from 4 to 12 and y from 4 to 10. The loop also takes in the ring
    // of pixels around it, which must be pure black: an overlay stretched with the scene would
    // blur or move these edges.
    for (int y = 3; y <= 11; ++y)
        for (int x = 3; x <= 13; ++x) {
            const bool inside = x >= 4 && x < 13 && y >= 4 && y < 11;
            const Pixel expected = inside ? Pixel{0, 255, 0} : Pixel{0, 0, 0};
            EXPECT_EQ(at(x, y), expected) << "overlay pixel " << x << ", " << y;
        }
}

// At an odd frame size the scene's share of it is a hair under a whole pixel in floating point:
// it must still be drawn whole, without a dark line along an edge.
TEST(GlSceneScaleEdgeTest, AtEveryAutomaticScaleTheSceneReachesEachEdgeOfAnOddSizedFrame) {
    // Needs its own context and set-up because the fixture's frame has even sides, which do not
    // show the rounding.
    constexpr int kOddWidth = 121, kOddHeight = 107;
    test::GlTestContext& context = test::GlTestContext::shared(kOddWidth, kOddHeight);
    if (!context.skipReason.empty()) GTEST_SKIP() << context.skipReason;
    ASSERT_TRUE(context.backend) << context.buildError;
    context.window->makeCurrent();
    Screen::setSize(kOddWidth, kOddHeight);
    test::TestWorld world;
    RenderSystem system;
    world.engine().addSystem(system);
    system.setBackend(context.backend.get());
    world.load([](Scene& s) {
        GameObject& o = s.createObject("camera");
        o.setTag("MainCamera");
        // Nothing but the clear colour is drawn, so the whole frame should be blue and an edge the
        // scene misses stands out.
        o.addComponent<Camera>().clearColor = {0, 0, 1, 1};
    });
    test::FramePixels frame;
    // Goes through the controller's own list of steps, so a step added there is tested here as
    // well.
    for (const float scale : RenderScaleController::kSteps) {
        system.setSceneScaleSetting(scale);
        world.frames(1);
        ASSERT_TRUE(frame.read(*context.backend));
        // The four corners touch every edge, and the middle of the top row is sampled too.
        for (const auto& [x, y] : {std::pair{0, 0},
                                   {kOddWidth - 1, 0},
                                   {0, kOddHeight - 1},
                                   {kOddWidth - 1, kOddHeight - 1},
                                   {kOddWidth / 2, kOddHeight - 1}})
            EXPECT_EQ(frame.at(x, y), (Pixel{0, 0, 255}))
                << "pixel " << x << ", " << y << " at scale " << scale;
    }
    Screen::setSize(1280, 720);
}

// Runs the four combinations of the two switches, with names such as GradedInWindow and
// PlainOffscreen.
INSTANTIATE_TEST_SUITE_P(Targets, GlSceneScaleTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& param) {
                             return std::string(std::get<0>(param.param) ? "Graded" : "Plain") +
                                    (std::get<1>(param.param) ? "InWindow" : "Offscreen");
                         });

// The same fixture on an OpenGL ES context: SetUp() and the drawing helpers are inherited, and
// only the kind of context asked for changes.
class GlEsRenderingTest : public GlRenderingTest {
protected:
    bool openGlEs() const override { return true; }
};

TEST_F(GlEsRenderingTest, TheSameShadersBuildAndDrawOnOpenGlEs3) {
    // Confirms that the context really is an ES one, without which the rest would only repeat the
    // desktop tests.
    EXPECT_TRUE(backend->openGlEs());
    world.load([](Scene& s) {
        addCamera(s);
        addSun(s, {0, 0, 1}, 0.7f);
        addMesh(s, test::quadMesh(2), material(ShaderKind::Lit, {1, 1, 1, 1}), {-1, 0, 0});
        addMesh(s, test::quadMesh(2), material(ShaderKind::Unlit, {0, 1, 0, 1}), {1.2f, 0, 0});
    });
    quad({0, 0}, {10, 10}, {0, 0, 1, 1});
    drawFrame();
    EXPECT_GT(atWorld({-1, 0, 0}).sum(), 3 * 200);
    EXPECT_EQ(atWorld({1.2f, 0, 0}).g, 255);
    EXPECT_EQ(at(5, 5).b, 255);
}

TEST_F(GlRenderingTest, EveryKindBuildsAndDrawsPlainAndTextured) {
    drawsEveryKindPlainAndTextured();
}

TEST_F(GlEsRenderingTest, EveryKindBuildsAndDrawsPlainAndTexturedOnOpenGlEs3) {
    drawsEveryKindPlainAndTextured();
}

TEST(WindowTest, ScreenFollowsTheDrawableSizeThroughResizesAndFullScreen) {
    const char* display = std::getenv("DISPLAY");
    // Without a display there is no window to open, so the test is skipped and not failed.
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set; start Xvfb and export DISPLAY to run it";
    WindowOptions options;
    options.title = "window test";
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    std::string error;
    std::unique_ptr<Window> window = Window::create(options, error);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    // The Screen size is brought up to date as the window handles its events, so every change of
    // size below is followed by a pump before it is checked.
    auto pump = [&window] {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            window->handleEvent(event);
    };
    pump();
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 240);

    SDL_SetWindowSize(window->sdlWindow(), 500, 300);
    pump();
    EXPECT_EQ(Screen::width(), 500);
    EXPECT_EQ(Screen::height(), 300);

    SDL_Rect bounds{};
    // Full screen is expected to take the size of the display the window is on, which depends on
    // the machine, so it is asked for and not written down.
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window->sdlWindow()), &bounds);
    window->toggleFullscreen();
    pump();
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(Screen::width(), bounds.w);
    EXPECT_EQ(Screen::height(), bounds.h);

    // The window was 500 by 300 before it went full screen, not the 320 by 240 it was created
    // with, so the size that comes back must be the latest one.
    window->toggleFullscreen();
    pump();
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(Screen::width(), 500) << "leaving full screen gives the window its size back";
    EXPECT_EQ(Screen::height(), 300);
    // Density is drawable pixels per unit of window width: a drawable 1000 pixels wide in this
    // window of 500 would give 2.
    EXPECT_EQ(Screen::pixelDensity(), static_cast<float>(window->drawableWidth()) / 500.f);
    // The window goes first, and then the global size returns to the value the other tests leave
    // behind.
    window.reset();
    Screen::setSize(1280, 720);
}

} // namespace
} // namespace ob

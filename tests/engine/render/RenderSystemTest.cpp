// The render system without GL: what it hands to a backend each frame, its draw order and when it
// sorts, the overlay's lifetime, and screenshots through a backend's pixels.
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/TestMeshes.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stb_image.h>

namespace ob {
namespace {

// Records what each frame contained.
class RecordingBackend : public RenderBackend {
public:
    // The lists are copied, so a test can read them after the frame has ended. The camera, the
    // post-processing and the list entries stay plain pointers, valid only while their components
    // live.
    void drawFrame(const RenderFrame& frame) override {
        ++frames;
        camera = frame.camera;
        renderers = *frame.renderers;
        lights = *frame.lights;
        particles = *frame.particles;
        postProcessing = frame.postProcessing;
        // Only the number of commands is kept, taken while the frame is being drawn; by the time a
        // test looks, the overlay itself has been emptied.
        overlayCommands = frame.overlay->commands().size();
        sceneScale = frame.sceneScale;
    }
    // With no pixels set it reports failure and leaves the outputs untouched, which is how a test
    // plays a backend that has no frame to read.
    bool readPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override {
        if (pixels.empty()) return false;
        width = pixelWidth;
        // The height follows from the buffer at four bytes a pixel: 16 bytes at a width of 2 give
        // 16 / 4 / 2 = 2 rows. The width must therefore not be zero, and the buffer should hold
        // whole rows.
        height = static_cast<int>(pixels.size() / 4 / static_cast<std::size_t>(pixelWidth));
        rgba = pixels;
        return true;
    }
    int frames = 0;
    const Camera* camera = nullptr;
    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particles;
    const PostProcessing* postProcessing = nullptr;
    std::size_t overlayCommands = 0;
    float sceneScale = 0;
    std::vector<std::uint8_t> pixels;
    int pixelWidth = 1;
};

// Wires a render system to a recording backend inside a test world, so that world.frames() ends in
// drawFrame() above and a test compares what arrived there.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        world.engine().addSystem(system);
        system.setBackend(&backend);
    }
    MeshRenderer& addRenderer(Scene& s, std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh) {
        return s.createObject("renderer").addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }
    // Members are destroyed in reverse order, so the system goes before the world and can still
    // leave the world's engine. Keep the world declared first.
    test::TestWorld world;
    RenderSystem system;
    RecordingBackend backend;
};

TEST_F(RenderSystemTest, RenderersComeByPassThenGroupedByMaterialAndMesh) {
    auto lit = std::make_shared<Material>(ShaderKind::Lit);
    auto unlit = std::make_shared<Material>(ShaderKind::Unlit);
    auto glass = std::make_shared<Material>(ShaderKind::Transparent);
    auto glow = std::make_shared<Material>(ShaderKind::Additive);
    auto label = std::make_shared<Material>(ShaderKind::Interface);
    // Meshes are told apart by pointer, so two separate calls give two groups.
    auto rock = test::quadMesh(1), tree = test::quadMesh(2);
    // The order of creation mixes passes, materials and meshes on purpose, so a list left in that
    // order would fail the checks below.
    world.load([&](Scene& s) {
        addRenderer(s, label, rock);
        addRenderer(s, lit, rock);
        addRenderer(s, glow, rock);
        addRenderer(s, unlit, tree);
        addRenderer(s, lit, tree);
        addRenderer(s, glass, rock);
        addRenderer(s, lit, rock);
        addRenderer(s, unlit, tree);
        addRenderer(s, nullptr, rock); // nothing to draw with: last
    });
    world.frames(1);
    const auto& r = backend.renderers;
    ASSERT_EQ(r.size(), 9u);
    // The loop stops before the last entry, because its material is null and pass() cannot be
    // called on it.
    for (std::size_t i = 1; i + 1 < r.size(); ++i)
        EXPECT_LE(r[i - 1]->sharedMaterial()->pass(), r[i]->sharedMaterial()->pass());
    // The three lit and two unlit renderers fill slots 0 to 4, so the remaining passes have exact
    // places from slot 5 on.
    EXPECT_EQ(r[5]->sharedMaterial(), glass.get());
    EXPECT_EQ(r[6]->sharedMaterial(), glow.get());
    EXPECT_EQ(r[7]->sharedMaterial(), label.get());
    EXPECT_EQ(r[8]->sharedMaterial(), nullptr);
    // Within the opaque pass, equal material and mesh are neighbours.
    for (std::size_t i = 0; i < 5; ++i)
        for (std::size_t j = i + 2; j < 5; ++j)
            if (r[i]->sharedMaterial() == r[j]->sharedMaterial() && r[i]->mesh == r[j]->mesh)
                for (std::size_t k = i + 1; k < j; ++k) {
                    // Whatever lies between two equal pairs must equal them too. The order lit
                    // rock, lit tree, lit rock would fail here at the tree; neighbours have
                    // nothing between them, so j starts at i + 2.
                    EXPECT_EQ(r[k]->sharedMaterial(), r[i]->sharedMaterial());
                    EXPECT_EQ(r[k]->mesh, r[i]->mesh);
                }
}

TEST_F(RenderSystemTest, SortsOnlyWhenTheSetOrAMaterialOrMeshChanged) {
    auto a = std::make_shared<Material>(ShaderKind::Lit);
    auto b = std::make_shared<Material>(ShaderKind::Lit);
    auto mesh = test::quadMesh(1);
    MeshRenderer* first = nullptr;
    world.load([&](Scene& s) {
        first = &addRenderer(s, a, mesh);
        addRenderer(s, b, mesh);
        addRenderer(s, a, mesh);
    });
    world.frames(1);
    // Later counts are compared with this one, so the test does not depend on how many sorts
    // loading and the first frame took.
    const long sorted = system.sortCount();
    world.frames(5);
    EXPECT_EQ(system.sortCount(), sorted) << "nothing changed";

    first->gameObject().setActive(false);
    world.frames(1);
    EXPECT_EQ(system.sortCount(), sorted) << "a removal keeps the order";
    EXPECT_EQ(backend.renderers.size(), 2u);

    // Coming back adds a member to the set, and its place has to be found again, so this costs
    // exactly one sort, unlike the removal.
    first->gameObject().setActive(true);
    world.frames(1);
    EXPECT_EQ(system.sortCount(), sorted + 1);
    // Asking for material() rather than sharedMaterial() gives this renderer a copy of its own, so
    // its sort key changes although the set of renderers does not.
    first->material().setColor({1, 0, 0, 1});
    world.frames(1);
    EXPECT_EQ(system.sortCount(), sorted + 2) << "a renderer's own copy is a new material";
    EXPECT_EQ(backend.renderers.size(), 3u);
    // The list is the backend's copy, but its pointers lead to the live renderers, so this swaps
    // the meshes in the scene itself. Each renderer gets a different new mesh.
    for (MeshRenderer* r : backend.renderers)
        r->mesh = test::quadMesh(3);
    world.frames(1);
    EXPECT_GE(system.sortCount(), sorted + 2);
    for (std::size_t i = 1; i < backend.renderers.size(); ++i) {
        if (backend.renderers[i]->sharedMaterial() != backend.renderers[i - 1]->sharedMaterial()) continue;
        EXPECT_LT(backend.renderers[i - 1]->mesh.get(), backend.renderers[i]->mesh.get())
            << "swapped meshes are put back in order";
    }
}

TEST_F(RenderSystemTest, FrameHoldsTheLiveComponentsAndTheMainCamera) {
    Camera *side = nullptr, *main = nullptr;
    PostProcessing* post = nullptr;
    Light* light = nullptr;
    ParticleSystem* sparks = nullptr;
    world.load([&](Scene& s) {
        // The untagged camera is created first, so finding the other one in the frame shows that
        // the tag wins over the order of creation.
        side = &s.createObject("side").addComponent<Camera>();
        GameObject& m = s.createObject("main");
        m.setTag("MainCamera");
        main = &m.addComponent<Camera>();
        post = &s.createObject("post").addComponent<PostProcessing>();
        light = &s.createObject("sun").addComponent<Light>();
        sparks = &s.createObject("sparks").addComponent<ParticleSystem>();
        addRenderer(s, std::make_shared<Material>(ShaderKind::Lit), test::quadMesh(1)).setEnabled(false);
    });
    world.frames(1);
    EXPECT_EQ(backend.camera, main);
    EXPECT_EQ(backend.postProcessing, post);
    EXPECT_EQ(backend.lights, std::vector<Light*>{light});
    EXPECT_EQ(backend.particles, std::vector<ParticleSystem*>{sparks});
    EXPECT_TRUE(backend.renderers.empty()) << "a disabled renderer is not drawn";
    // Both cameras stay registered although a frame carries only one; the second is what the
    // fallback below relies on.
    EXPECT_EQ(system.cameras().size(), 2u);

    // Components are taken out in both ways, by deactivating their object and by disabling the
    // component itself, and either must keep them out of the next frame.
    post->gameObject().setActive(false);
    light->setEnabled(false);
    main->gameObject().setActive(false);
    sparks->gameObject().setActive(false);
    world.frames(1);
    EXPECT_EQ(backend.postProcessing, nullptr) << "the graphics switch hides the post-processing object";
    EXPECT_TRUE(backend.lights.empty());
    EXPECT_TRUE(backend.particles.empty());
    EXPECT_EQ(backend.camera, side) << "without a main camera the first live camera draws";
}

TEST_F(RenderSystemTest, OverlayDrawnThisFrameIsEmptiedAtItsEnd) {
    world.load([](Scene&) {});
    const Vector2 corners[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Vector2 uvs[4] = {};
    // Queued between frames, the quad must survive until the next draw; emptying the overlay at
    // the start of a frame would lose it.
    system.overlay().addQuad(corners, uvs, Color::white(), nullptr);
    world.frames(1);
    EXPECT_EQ(backend.overlayCommands, 1u);
    EXPECT_TRUE(system.overlay().commands().empty());
    // A second frame with nothing added shows that the old quad is not drawn again.
    world.frames(1);
    EXPECT_EQ(backend.overlayCommands, 0u);
}

TEST_F(RenderSystemTest, TheSceneScaleIsHeldWhenSetAndFollowsTheFrameTimesWhenAutomatic) {
    world.load([](Scene&) {});
    const float aim = 1.f / 60;
    // Frames that take three times their aim with every pixel, less with fewer.
    auto slowFrames = [&] {
        // The time goes with the square of the scale, as the number of pixels does: three aims at
        // scale 1, but 3 * 0.25 = 0.75 of the aim at scale 0.5. The times are fed in directly,
        // without running frames.
        for (int i = 0; i < 200; ++i) {
            const float scale = system.sceneScale();
            system.recordFrameTime(3 * aim * scale * scale, aim / 4, aim);
        }
        // One real frame is needed to carry the resulting scale to the backend.
        world.frames(1);
    };
    slowFrames();
    EXPECT_LT(backend.sceneScale, 1.f) << "automatic by default: slow frames lower it";
    // Held values are kept within the automatic steps' range, and frame times do not move them.
    for (const auto& [setting, held] :
         {std::pair{0.75f, 0.75f}, {2.f, 1.f}, {0.01f, RenderScaleController::kSteps.back()}}) {
        // At 0.75 the frames still take 3 * 0.5625, about 1.69 aims, so an automatic scale would
        // have reason to drop; the held one must not. The other two settings lie outside the range
        // and end at its limits.
        system.setSceneScaleSetting(setting);
        slowFrames();
        EXPECT_FLOAT_EQ(backend.sceneScale, held) << "set to " << setting;
    }
    // Back to automatic, it starts again from every pixel.
    system.setSceneScaleSetting(RenderSystem::kAutomaticSceneScale);
    // No slow frames are fed in before this one. The last held value was the smallest step, so a
    // scale of 1 shows a fresh start and not a leftover.
    world.frames(1);
    EXPECT_FLOAT_EQ(backend.sceneScale, 1.f);
}

TEST(RenderSystemLifetimeTest, ASystemMadeLateAdoptsLiveRenderersAndLeavesTheEngineWhenDestroyed) {
    test::TestWorld world;
    world.load([](Scene& s) {
        s.createObject("r").addComponent<MeshRenderer>(test::quadMesh(1),
                                                       std::make_shared<Material>(ShaderKind::Lit));
        s.createObject("c").addComponent<Camera>();
    });
    {
        // The scene was loaded before this system existed, so its components cannot have announced
        // themselves to it; the system has to collect them when it is added. The block ends its
        // life while the world goes on.
        RenderSystem late;
        world.engine().addSystem(late);
        EXPECT_EQ(late.renderers().size(), 1u);
        EXPECT_EQ(late.cameras().size(), 1u);
        EXPECT_EQ(RenderSystem::instance(), &late);
    }
    EXPECT_EQ(RenderSystem::instance(), nullptr);
    world.frames(2); // the engine no longer calls the destroyed system
    // Loading another scene must also work while no render system exists.
    world.load([](Scene&) {}, "Other");
}

class ScreenshotTest : public RenderSystemTest {
protected:
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("ob-render-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    // Removing a file that does not exist is no error, so tests that write nothing can share this
    // clean-up.
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(ScreenshotTest, WritesTheBackendsPixelsTopRowFirst) {
    // Two rows of two pixels, bottom row first as GL reads them: red, green / blue, white.
    backend.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    backend.pixelWidth = 2;
    ASSERT_TRUE(system.saveScreenshot(path.string()));
    int w = 0, h = 0, channels = 0;
    // Four channels are requested whatever the file holds, so the comparison always has RGBA
    // bytes; `channels` receives the file's own count.
    unsigned char* png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    // The pixels are copied and the decoder's buffer freed before the size checks, which may leave
    // the test early.
    const std::vector<std::uint8_t> pixels(png, png + w * h * 4);
    stbi_image_free(png);
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    // Blue and white, the second row handed in, now come first. The white pixel went in with alpha
    // 128 and must come out with 255.
    const std::vector<std::uint8_t> expected{0,   0, 255, 255, 255, 255, 255, 255,
                                             255, 0, 0,   255, 0,   255, 0,   255};
    EXPECT_EQ(pixels, expected) << "the top row comes first and screenshots are opaque";
}

TEST_F(ScreenshotTest, FailsWithALogLineWithoutAFrameOrABackend) {
    // The fixture's backend has no pixels, so reading fails; the second attempt has no backend at
    // all. Each logs one error, which makes the two counted below.
    EXPECT_FALSE(system.saveScreenshot(path.string()));
    system.setBackend(nullptr);
    EXPECT_FALSE(system.saveScreenshot(path.string()));
    EXPECT_EQ(world.countLevel(LogLevel::Error), 2);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A write that fails anywhere fails the screenshot: /dev/full takes the file and refuses every
// byte, a folder that is not there takes nothing.
TEST_F(ScreenshotTest, AFailedWriteIsAnErrorNotASuccess) {
    // One valid pixel lets the reading succeed, so the failure can only come from the writing.
    backend.pixels = {255, 0, 0, 255};
    backend.pixelWidth = 1;
    const struct {
        std::filesystem::path target;
        const char* says;
    } cases[] = {
        {"/dev/full", "No space left on device"},
        {path.parent_path() / "ob-no-such-folder" / "shot.png", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        // Clearing the log for each case keeps the count of one error from including the case
        // before.
        world.clearLog();
        EXPECT_FALSE(system.saveScreenshot(c.target.string()));
        // This has to stop the test on failure, since the next line reads the last log entry,
        // which an empty log does not have.
        ASSERT_EQ(world.countLevel(LogLevel::Error), 1);
        EXPECT_NE(world.log().back().text.find(c.says), std::string::npos) << world.log().back().text;
        EXPECT_EQ(world.countLevel(LogLevel::Info), 0) << "nothing says it was saved";
    }
    // Saving by way of a temporary file renamed over the target, or deleting the target after a
    // failure, would leave no character device under this name.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"))
        << "the device is written to, never replaced";
}

} // namespace
} // namespace ob

// The five enemy kinds told apart by more than colour: enemies of every kind drawn asleep in the
// Game scene by the GL backend, seen with normal vision and with protanopia, deuteranopia and
// tritanopia simulated (Machado et al. 2009, full severity).
//
// The cue is measured in lightness (CIE L*) alone: a 32 x 32 grid of cells over each shield's disc,
// less their mean and over their spread, so that neither the shield's hue nor how bright or
// contrasted it is counts. Two such patterns correlate near 1 when they have the same shape and
// shading; every pair of kinds must stay below kAlike, with fresh and with worn (white) shields,
// and a kind worn must stay above kSame with itself fresh. Without a display these tests are
// skipped. With OB_LOOK_IMAGES naming a folder, the frames are written there as each vision sees
// them.
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/UiRect.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyShield.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/Shield.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/ColourVision.h"
#include "support/DrawnWorldTest.h"
#include "support/GameWorld.h"
#include "support/GlTestContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace ob::scenes {
namespace {

using game::Enemy;
using test::Vision;
using Kind = Enemy::EnemyType;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kGrid = 32; // cells across a shield
constexpr float kAlike = 0.6f;
constexpr float kSame = 0.8f;
// Health bars: their edge against the space beside them, as for any control a player must see.
constexpr float kBarContrast = 3;

struct KindSpot {
    Kind kind;
    const char* name;
    Vector3 at;
};
// Side by side above the planet's horizon, against space, in the part of the lane where enemies
// still sleep behind their shields.
const std::array<KindSpot, 5> kKinds{{{Kind::teleporter, "teleporter", {-11, 124, 0}},
                                      {Kind::shielder, "shielder", {0, 124, 0}},
                                      {Kind::exploder, "exploder", {11, 124, 0}},
                                      {Kind::runner, "runner", {22, 124, 0}},
                                      {Kind::generic, "generic", {33, 124, 0}}}};

// Lightness samples over a disc, normalised to zero mean and unit spread.
using Pattern = std::vector<float>;

float correlation(const Pattern& a, const Pattern& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += static_cast<double>(a[i]) * static_cast<double>(b[i]);
    return static_cast<float>(sum / static_cast<double>(a.size()));
}

class EnemyKindLookTest : public test::DrawnWorldTest<> {
protected:
    void SetUp() override {
        DrawnWorldTest::SetUp();
        if (!ready()) return;
        game::save(game::keys::firstEnemyAwake, 1);
        for (const game::IntKey& flag : game::keys::informationFlags)
            game::save(flag, 1);
        world.loadGame();
        world.frames(2);
        world.startGame();
        // No waves: the enemies drawn are the ones placed here.
        game::EnemySpawner::Instance->stopWaves();
        game::EnemySpawner::Instance->cleanSceneEnemies();
        world.advance(6, 60);
        for (const KindSpot& spot : kKinds) {
            Enemy* enemy = place(spot);
            ASSERT_NE(enemy, nullptr) << "no " << spot.name << " from the pool";
            enemies.push_back(enemy);
        }
    }
    void TearDown() override {
        DrawnWorldTest::TearDown();
        Screen::setSize(1280, 720);
    }

    static Enemy* place(const KindSpot& spot) {
        GameObject* object = game::ObjectPooler::Instance->spawnFromPool(game::poolTags::Enemy, spot.at, {});
        Enemy* enemy = object ? object->getComponent<Enemy>() : nullptr;
        if (!enemy) return nullptr;
        enemy->setEnemyType(spot.kind);
        // Held where they are, asleep, their bars over them.
        enemy->pauseEnemy(true);
        enemy->healthBarSliderClone()->setActive(true);
        enemy->updateHealthBarPosition();
        return enemy;
    }

    // Frames are drawn only from here on: the minutes of play before need none.
    void draw() {
        world.systems().render.setBackend(backend);
        world.frames(1);
        ASSERT_TRUE(frame.read(*backend));
        ASSERT_EQ(frame.width, kWidth);
        ASSERT_EQ(frame.height, kHeight);
    }

    // A pixel of the last frame as `vision` sees it; rows run from the bottom, like screen points.
    test::LinearRgb seen(int x, int y, Vision vision) const {
        x = std::clamp(x, 0, frame.width - 1);
        y = std::clamp(y, 0, frame.height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return test::simulate(vision,
                              test::linearFromSrgb(frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]));
    }
    float lightnessAt(float x, float y, Vision vision) const {
        const int x0 = static_cast<int>(std::floor(x - 0.5f)), y0 = static_cast<int>(std::floor(y - 0.5f));
        const float fx = x - 0.5f - static_cast<float>(x0), fy = y - 0.5f - static_cast<float>(y0);
        auto l = [&](int dx, int dy) {
            return test::lightness(test::luminance(seen(x0 + dx, y0 + dy, vision)));
        };
        return (l(0, 0) * (1 - fx) + l(1, 0) * fx) * (1 - fy) + (l(0, 1) * (1 - fx) + l(1, 1) * fx) * fy;
    }

    // The shell drawn by `renderer` on screen: its centre and radius in pixels.
    static std::pair<Vector2, float> disc(const MeshRenderer& renderer) {
        const Camera* camera = Camera::main();
        const Transform& t = renderer.transform();
        const float radius =
            renderer.mesh->bounds().size().x * 0.5f * glm::length(Vector3(t.localToWorldMatrix()[0]));
        const Vector3 centre = camera->worldToScreenPoint(t.position());
        const Vector3 edge = camera->worldToScreenPoint(t.position() + camera->transform().right() * radius);
        return {Vector2(centre), glm::length(Vector2(edge) - Vector2(centre))};
    }

    // Lightness on a grid over a shell's disc, each cell the mean of 3 x 3 samples, less the mean,
    // over the spread.
    Pattern pattern(const MeshRenderer& shell, Vision vision) const {
        const auto [centre, radius] = disc(shell);
        Pattern samples;
        for (int gy = 0; gy < kGrid; ++gy)
            for (int gx = 0; gx < kGrid; ++gx) {
                const Vector2 cell{(static_cast<float>(gx) + 0.5f) / kGrid * 2 - 1,
                                   (static_cast<float>(gy) + 0.5f) / kGrid * 2 - 1};
                if (glm::length(cell) > 1) continue;
                float sum = 0;
                for (int sy = -1; sy <= 1; ++sy)
                    for (int sx = -1; sx <= 1; ++sx) {
                        const Vector2 p = centre + (cell + Vector2(sx, sy) * (2.f / (3 * kGrid))) * radius;
                        sum += lightnessAt(p.x, p.y, vision);
                    }
                samples.push_back(sum / 9);
            }
        double mean = 0, spread = 0;
        for (float s : samples)
            mean += s;
        mean /= static_cast<double>(samples.size());
        for (float s : samples)
            spread += (s - mean) * (s - mean);
        spread = std::sqrt(spread / static_cast<double>(samples.size()));
        for (float& s : samples)
            s = static_cast<float>((s - mean) / std::max(spread, 1e-6));
        return samples;
    }

    static MeshRenderer& shellOf(Enemy& enemy) {
        return *enemy.shield()->gameObject().getComponent<MeshRenderer>();
    }

    void expectKindsApart(const std::vector<Pattern>& patterns, Vision vision, const char* state) {
        for (std::size_t a = 0; a < patterns.size(); ++a)
            for (std::size_t b = a + 1; b < patterns.size(); ++b)
                EXPECT_LT(correlation(patterns[a], patterns[b]), kAlike)
                    << "with " << state << " shields, under " << test::name(vision) << " the "
                    << kKinds[a].name << " and the " << kKinds[b].name << " differ by colour alone";
    }

    // Writes the last frame as `vision` sees it into the folder OB_LOOK_IMAGES names, if any: the
    // whole frame, and the row of enemies twice as large.
    void keepFrame(const std::string& name, Vision vision) const {
        const char* folder = std::getenv("OB_LOOK_IMAGES");
        if (!folder || !*folder) return;
        std::string seenBy(test::name(vision));
        std::replace(seenBy.begin(), seenBy.end(), ' ', '-');
        const std::string path = std::string(folder) + "/" + name + "-" + seenBy;
        writePicture(path + ".png", vision, 0, 0, kWidth, kHeight, 1);
        float left = kWidth, right = 0, bottom = kHeight, top = 0;
        for (Enemy* enemy : enemies) {
            const auto [centre, radius] = disc(shellOf(*enemy));
            left = std::min(left, centre.x - 2 * radius);
            right = std::max(right, centre.x + 2 * radius);
            bottom = std::min(bottom, centre.y - 1.6f * radius);
            top = std::max(top, centre.y + 3 * radius); // the bars above
        }
        writePicture(path + "-row.png", vision, static_cast<int>(left), static_cast<int>(bottom),
                     static_cast<int>(right - left), static_cast<int>(top - bottom), 2);
    }
    void writePicture(const std::string& path, Vision vision, int x0, int y0, int width, int height,
                      int scale) const {
        const int w = width * scale, h = height * scale;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(w * h * 3));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const test::LinearRgb c = seen(x0 + x / scale, y0 + height - 1 - y / scale, vision);
                std::uint8_t* out = &rows[static_cast<std::size_t>((y * w + x) * 3)];
                out[0] = test::srgbByte(c.r);
                out[1] = test::srgbByte(c.g);
                out[2] = test::srgbByte(c.b);
            }
        stbi_write_png(path.c_str(), w, h, 3, rows.data(), w * 3);
    }

    test::FramePixels frame;
    std::vector<Enemy*> enemies;
};

TEST_F(EnemyKindLookTest, EveryPairOfKindsDiffersInPatternFreshAndWornUnderEveryVision) {
    draw();
    std::vector<Pattern> fresh;
    for (Vision vision : test::kVisions) {
        keepFrame("kinds", vision);
        std::vector<Pattern> patterns;
        for (Enemy* enemy : enemies)
            patterns.push_back(pattern(shellOf(*enemy), vision));
        expectKindsApart(patterns, vision, "fresh");
        if (vision == Vision::Normal) fresh = patterns;
    }
    // Drained to nothing, a shield has faded all the way to white (the shielder's never wears).
    for (Enemy* enemy : enemies)
        if (enemy->type() != Kind::shielder) enemy->shield()->takeDamage(enemy->shield()->energy());
    draw();
    for (Vision vision : test::kVisions) {
        keepFrame("worn", vision);
        std::vector<Pattern> worn;
        for (Enemy* enemy : enemies)
            worn.push_back(pattern(shellOf(*enemy), vision));
        expectKindsApart(worn, vision, "worn");
        for (std::size_t k = 0; k < worn.size(); ++k)
            EXPECT_GT(correlation(worn[k], fresh[k]), kSame)
                << "under " << test::name(vision) << " the worn " << kKinds[k].name << " lost its pattern";
    }
}

// The ship's shield and the teleporter's are both cyan; the shells alone, without the ships inside,
// must differ by more than their hue.
TEST_F(EnemyKindLookTest, TheShipsShieldDiffersFromTheTeleportersByMoreThanColour) {
    const game::Shield* shipShield = game::Shield::Instance;
    ASSERT_NE(shipShield, nullptr);
    ASSERT_NE(shipShield->wiring.meshRenderer, nullptr);
    auto hideAllBut = [](GameObject& holder, const MeshRenderer* kept) {
        std::vector<MeshRenderer*> renderers;
        holder.getComponentsInChildren<MeshRenderer>(renderers, true);
        for (MeshRenderer* r : renderers)
            if (r != kept) r->setEnabled(false);
        std::vector<ParticleSystem*> particles;
        holder.getComponentsInChildren<ParticleSystem>(particles, true);
        for (ParticleSystem* p : particles)
            p->gameObject().setActive(false);
    };
    GameObject* ship = world.scene().findWithTag("Player");
    ASSERT_NE(ship, nullptr);
    hideAllBut(*ship, shipShield->wiring.meshRenderer);
    Enemy& teleporter = *enemies.front();
    hideAllBut(teleporter.gameObject(), &shellOf(teleporter));
    draw();
    for (Vision vision : test::kVisions) {
        keepFrame("shells", vision);
        EXPECT_LT(correlation(pattern(*shipShield->wiring.meshRenderer, vision),
                              pattern(shellOf(teleporter), vision)),
                  kAlike)
            << "under " << test::name(vision) << " the ship's shield looks like a teleporter's";
    }
}

TEST_F(EnemyKindLookTest, HealthBarsStandOutFromSpaceUnderEveryVision) {
    draw();
    for (Vision vision : test::kVisions)
        for (std::size_t k = 0; k < enemies.size(); ++k) {
            const UiRect* bar = enemies[k]->healthBarSliderClone()->getComponent<UiRect>();
            ASSERT_NE(bar, nullptr);
            const Rect r = bar->screenRect();
            // The mean luminance along the bar's top and sides, `out` pixels outside them (the
            // shield bar sits under it).
            auto edge = [&](int out) {
                const int left = static_cast<int>(std::floor(r.x)) - out;
                const int right = static_cast<int>(std::ceil(r.x + r.width)) - 1 + out;
                const int bottom = static_cast<int>(std::floor(r.y));
                const int top = static_cast<int>(std::ceil(r.y + r.height)) - 1 + out;
                float sum = 0;
                int count = 0;
                for (int x = left; x <= right; ++x, ++count)
                    sum += test::luminance(seen(x, top, vision));
                for (int y = bottom; y < top; ++y, count += 2)
                    sum += test::luminance(seen(left, y, vision)) + test::luminance(seen(right, y, vision));
                return sum / static_cast<float>(count);
            };
            // Its edge, wherever the bar draws it, against space a few pixels further out.
            float outermost = 0;
            for (int out = 0; out <= 3; ++out)
                outermost = std::max(outermost, edge(out));
            EXPECT_GE(test::contrastRatio(outermost, edge(7)), kBarContrast)
                << "under " << test::name(vision) << " the " << kKinds[k].name
                << "'s health bar fades into space";
        }
}

} // namespace
} // namespace ob::scenes

// Particle presets. Bright colours above 1 feed the bloom; additive particles fade to black and to
// zero alpha together, so they vanish whatever blend the renderer picks for them.
#include "art/ParticleArt.h"

#include "art/Materials.h"
#include "art/Palette.h"
#include "art/SpriteCanvas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stb_perlin.h>

namespace ob::art {

namespace {

using Shape = ParticleSystem::Shape;
using Settings = ParticleSystem::Settings;

// Scales red, green and blue by `k` and drops alpha to zero. explosion() passes 1, so its end
// colour is the ember at full strength, (0.7, 0.12, 0.04), with only the alpha gone.
Color faded(const Color& c, float k = 0.3f) {
    return {c.r * k, c.g * k, c.b * k, 0};
}
// Unlike faded(), this keeps the alpha, so a colour can be pushed above 1 without changing its
// opacity.
Color bright(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The single burst at time 0 is the only source of particles, since the rate is zero. The cap
// leaves room for half a burst more, rounded down: 36 gives 54.
Settings oneShot(int count, float duration = 1) {
    Settings s;
    s.looping = false;
    s.duration = duration;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.maxParticles = count + count / 2;
    return s;
}

Settings explosion() {
    Settings s = oneShot(36);
    s.lifetimeMin = 0.45f, s.lifetimeMax = 0.9f;
    s.speedMin = 2, s.speedMax = 8;
    s.sizeMin = 0.7f, s.sizeMax = 1.5f, s.endSizeFactor = 0.25f;
    s.startColor = {1.8f, 1.1f, 0.4f, 1}, s.endColor = faded(Palette::ember, 1);
    s.drag = 2.5f;
    s.shape = Shape::Sphere, s.radius = 0.4f;
    return s;
}

// The ship's flash is teal, an enemy's red; otherwise they are the same cone.
Settings muzzle(bool player) {
    // The 0.2 second duration still outlasts the longest-lived particle, 0.14 seconds.
    Settings s = oneShot(10, 0.2f);
    s.lifetimeMin = 0.06f, s.lifetimeMax = 0.14f;
    s.speedMin = 5, s.speedMax = 12;
    s.sizeMin = 0.25f, s.sizeMax = 0.5f, s.endSizeFactor = 0.3f;
    s.startColor = player ? Color{0.8f, 1.8f, 2.2f, 1} : Color{2.2f, 0.6f, 0.3f, 1};
    s.endColor = player ? Color{0.1f, 0.4f, 1.0f, 0} : Color{0.8f, 0.05f, 0, 0};
    s.drag = 4;
    s.shape = Shape::Cone, s.coneAngle = 12, s.radius = 0.05f;
    return s;
}

Settings hitSpark() {
    Settings s = oneShot(14, 0.5f);
    s.lifetimeMin = 0.15f, s.lifetimeMax = 0.4f;
    s.speedMin = 3, s.speedMax = 9;
    s.sizeMin = 0.18f, s.sizeMax = 0.35f, s.endSizeFactor = 0.4f;
    s.startColor = Palette::spark, s.endColor = {1, 0.3f, 0.05f, 0};
    // Positive gravity pulls the sparks down; poisonCloud() uses a negative value to make its
    // fumes rise.
    s.gravity = 9, s.drag = 1.5f;
    s.shape = Shape::Point;
    return s;
}

Settings enemyWake() {
    Settings s = oneShot(24);
    s.lifetimeMin = 0.35f, s.lifetimeMax = 0.6f;
    s.speedMin = 0.8f, s.speedMax = 2.5f;
    // A factor above 1 makes the particles swell as they fade: the largest goes from 1.1 to about
    // 2.4.
    s.sizeMin = 0.6f, s.sizeMax = 1.1f, s.endSizeFactor = 2.2f;
    s.startColor = {2.4f, 0.4f, 0.3f, 1}, s.endColor = {0.5f, 0, 0.1f, 0};
    s.drag = 1.5f;
    s.shape = Shape::Sphere, s.radius = 1;
    return s;
}

Settings teleport() {
    Settings s = oneShot(30);
    s.lifetimeMin = 0.3f, s.lifetimeMax = 0.6f;
    s.speedMin = 0.5f, s.speedMax = 2;
    s.sizeMin = 0.3f, s.sizeMax = 0.6f, s.endSizeFactor = 0.1f;
    s.startColor = Palette::teleport, s.endColor = {0.1f, 0.3f, 1, 0};
    s.shape = Shape::Sphere, s.radius = 0.9f;
    return s;
}

Settings shieldBurst() {
    Settings s = oneShot(40);
    s.lifetimeMin = 0.3f, s.lifetimeMax = 0.55f;
    s.speedMin = 5, s.speedMax = 9;
    s.sizeMin = 0.2f, s.sizeMax = 0.45f, s.endSizeFactor = 0.3f;
    s.startColor = Palette::shieldBurst, s.endColor = {0.2f, 0.4f, 1, 0};
    s.drag = 3;
    s.shape = Shape::Sphere, s.radius = 1.4f;
    return s;
}

// Starts from plain settings rather than oneShot(), because it emits steadily. At 18 particles a
// second living at most 1.5 seconds, about 27 are alive at once, which stays under the cap of 40.
// Raise the cap along with the rate or lifetime.
Settings poisonCloud() {
    Settings s;
    s.looping = true, s.duration = 1, s.rateOverTime = 18;
    s.lifetimeMin = 0.9f, s.lifetimeMax = 1.5f;
    s.speedMin = 0.2f, s.speedMax = 0.7f;
    s.sizeMin = 0.5f, s.sizeMax = 0.9f, s.endSizeFactor = 2.4f;
    s.startColor = Palette::poison, s.endColor = {0.2f, 0.6f, 0.1f, 0};
    s.gravity = -0.4f, s.drag = 0.5f;
    s.shape = Shape::Sphere, s.radius = 0.9f;
    s.maxParticles = 40;
    return s;
}

// In the colour of hue 0.9; ParticleArt::firework gives other hues.
Settings firework() {
    Settings s;
    s.looping = true, s.duration = 2, s.rateOverTime = 1.2f;
    // The burst sends one rocket up at once; at 1.2 a second the rate alone would space rockets
    // about 0.8 seconds apart.
    s.bursts = {{0, 1}};
    s.lifetimeMin = 0.9f, s.lifetimeMax = 1.3f;
    s.speedMin = 9, s.speedMax = 13;
    // Bursts keep their rocket's colour to the end, so rockets and sparks shrink away instead.
    s.sizeMin = 0.35f, s.sizeMax = 0.5f, s.endSizeFactor = 0.15f;
    s.gravity = 4, s.drag = 0.2f;
    s.shape = Shape::Cone, s.coneAngle = 18, s.radius = 0.3f;
    s.burstOnDeath = 36, s.burstSpeed = 6, s.burstLifetime = 1.2f;
    // Sparks count as well as rockets: seven full bursts of 36 make 252, leaving four places for
    // rockets.
    s.maxParticles = 256;
    // The saturation of 0.8 and the factors 1.6 and 2.2 are repeated in ParticleArt::firework.
    // Change both together, or this preset will no longer match firework(0.9).
    const Color hue = math::hsvToRgb(0.9f, 0.8f, 1);
    s.startColor = bright(hue, 1.6f);
    s.endColor = bright(hue, 2.2f);
    return s;
}

Settings engineTrail() {
    Settings s;
    // 40 a second for at most 0.4 seconds keeps about 16 alive, within the cap of 24.
    s.looping = true, s.duration = 1, s.rateOverTime = 40;
    s.lifetimeMin = 0.2f, s.lifetimeMax = 0.4f;
    s.speedMin = 0.5f, s.speedMax = 1.5f;
    s.sizeMin = 0.25f, s.sizeMax = 0.4f, s.endSizeFactor = 0.2f;
    s.startColor = Palette::engineGlow, s.endColor = {0.5f, 0.1f, 0, 0};
    s.shape = Shape::Cone, s.coneAngle = 8, s.radius = 0.08f;
    s.maxParticles = 24;
    return s;
}

// Builds fresh settings on each call, so a caller can alter its copy without touching later
// presets.
Settings settingsFor(ParticleEffect effect) {
    switch (effect) {
    case ParticleEffect::Explosion:
        return explosion();
    case ParticleEffect::PlayerMuzzle:
        return muzzle(true);
    case ParticleEffect::EnemyMuzzle:
        return muzzle(false);
    case ParticleEffect::HitSpark:
        return hitSpark();
    case ParticleEffect::EnemyWake:
        return enemyWake();
    case ParticleEffect::Teleport:
        return teleport();
    case ParticleEffect::ShieldBurst:
        return shieldBurst();
    case ParticleEffect::PoisonCloud:
        return poisonCloud();
    case ParticleEffect::Firework:
        return firework();
    case ParticleEffect::EngineTrail:
        return engineTrail();
    }
    // Reached only by a value outside the enumerators, which gets default settings.
    return {};
}

// Makes each effect's material on first request and then hands out the same pointer, so a change
// made to it through one preset shows in every system using that effect. The enum value is the
// index and must stay below kEffectCount.
std::shared_ptr<Material> materialFor(ParticleEffect effect) {
    static std::shared_ptr<Material> cache[ParticleArt::kEffectCount];
    auto& slot = cache[static_cast<int>(effect)];
    if (!slot) {
        // The fumes are blended so that they can cover what is behind them; added light could only
        // brighten it.
        if (effect == ParticleEffect::PoisonCloud)
            slot = Materials::transparent(Color::white(), ParticleArt::puffTexture());
        else
            slot = Materials::additive(Color::white(), ParticleArt::dotTexture());
    }
    return slot;
}

} // namespace

// A new effect needs a larger kEffectCount, an entry here, a name and a case in settingsFor(). If
// only the count grows, the spare element here is zero, which reads as Explosion.
const std::array<ParticleEffect, ParticleArt::kEffectCount>& ParticleArt::effects() {
    static const std::array<ParticleEffect, kEffectCount> all = {
        ParticleEffect::Explosion,   ParticleEffect::PlayerMuzzle, ParticleEffect::EnemyMuzzle,
        ParticleEffect::HitSpark,    ParticleEffect::EnemyWake,    ParticleEffect::Teleport,
        ParticleEffect::ShieldBurst, ParticleEffect::PoisonCloud,  ParticleEffect::Firework,
        ParticleEffect::EngineTrail};
    return all;
}

// Looked up by enum value, so the names must keep the order of the enumerators.
std::string_view ParticleArt::name(ParticleEffect effect) {
    static constexpr std::string_view names[kEffectCount] = {
        "Explosion", "Player Muzzle", "Enemy Muzzle", "Hit Spark", "Enemy Wake",
        "Teleport",  "Shield Burst",  "Poison Cloud", "Firework",  "Engine Trail"};
    return names[static_cast<int>(effect)];
}

ParticlePreset ParticleArt::preset(ParticleEffect effect) {
    return {settingsFor(effect), materialFor(effect)};
}

// Only the two colours differ from the plain preset. The material stays white and shared, so
// fireworks of different hues can use it together.
ParticlePreset ParticleArt::firework(float hue) {
    ParticlePreset p = preset(ParticleEffect::Firework);
    // Subtracting the floor wraps any finite hue into one turn: 1.25 becomes 0.25 and -0.1 becomes
    // 0.9.
    const Color color = math::hsvToRgb(hue - std::floor(hue), 0.8f, 1);
    p.settings.startColor = bright(color, 1.6f);
    p.settings.endColor = bright(color, 2.2f);
    return p;
}

// Replaces the system's settings completely, so adjustments for one system must be made after this
// call.
void ParticleArt::apply(ParticleSystem& system, ParticleEffect effect) {
    ParticlePreset p = preset(effect);
    system.settings = std::move(p.settings);
    system.material = std::move(p.material);
}

std::shared_ptr<const Texture> ParticleArt::dotTexture() {
    static const std::shared_ptr<const Texture> texture = [] {
        SpriteCanvas c(64, 64);
        c.paint([](const Vector2& p) {
            // Falls from 1 at the centre to 0 at radius 0.96, and the smoothstep levels it off at
            // both ends. Halfway, at 0.48, t is 0.5 and the alpha is 0.5.
            const float t = std::clamp(1 - glm::length(p) / 0.96f, 0.f, 1.f);
            return Color{1, 1, 1, t * t * (3 - 2 * t)};
        });
        return std::shared_ptr<const Texture>(c.toTexture());
    }();
    return texture;
}

std::shared_ptr<const Texture> ParticleArt::puffTexture() {
    static const std::shared_ptr<const Texture> texture = [] {
        SpriteCanvas c(64, 64);
        c.paint([](const Vector2& p) {
            // Noise of roughly -1 to 1 moves the edge between about 0.68 and 0.96, so the divisor
            // below stays well above zero. The fixed third coordinate gives the same outline on
            // every run.
            const float ragged = 0.82f + 0.14f * stb_perlin_noise3(p.x * 2.5f, p.y * 2.5f, 0.5f, 0, 0, 0);
            const float t = std::clamp(1 - glm::length(p) / ragged, 0.f, 1.f);
            // Squaring thins the puff faster than the dot: halfway out the alpha is 0.25 instead
            // of 0.5.
            return Color{1, 1, 1, t * t};
        });
        return std::shared_ptr<const Texture>(c.toTexture());
    }();
    return texture;
}

} // namespace ob::art

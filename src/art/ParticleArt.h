// Particle presets for the game's short-lived effects: settings plus a shared material, ready to
// copy onto a ParticleSystem.
#pragma once

#include "engine/render/ParticleSystem.h"

#include <array>
#include <memory>
#include <string_view>

namespace ob {
class Material;
class Texture;
} // namespace ob

namespace ob::art {

enum class ParticleEffect {
    Explosion, // a fireball burst with embers
    PlayerMuzzle, // a short teal cone along +z
    EnemyMuzzle, // a short red cone along +z
    HitSpark, // yellow sparks that fall
    EnemyWake, // a red flash as an enemy wakes
    Teleport, // a cyan puff left behind by a teleporter
    ShieldBurst, // pale blue shards of a broken shield
    PoisonCloud, // looping green fumes around the poisoned ship
    Firework, // rockets along +z that burst in their colour when they die
    EngineTrail, // looping sparks behind an engine, along -z
};

struct ParticlePreset {
    ParticleSystem::Settings settings;
    std::shared_ptr<Material> material;
};

class ParticleArt {
public:
    static constexpr int kEffectCount = 10;

    static const std::array<ParticleEffect, kEffectCount>& effects();
    static std::string_view name(ParticleEffect effect);

    // The settings (a copy to adjust freely) and the effect's shared material.
    static ParticlePreset preset(ParticleEffect effect);
    // A firework whose rockets and bursts take the hue 0..1.
    static ParticlePreset firework(float hue);
    // Copies a preset onto a particle system.
    static void apply(ParticleSystem& system, ParticleEffect effect);

    // The soft round dot every additive preset draws with (white, the strength in alpha, 64 x 64).
    static std::shared_ptr<const Texture> dotTexture();
    // A ragged soft puff for smoke-like presets (white, 64 x 64).
    static std::shared_ptr<const Texture> puffTexture();
};

} // namespace ob::art

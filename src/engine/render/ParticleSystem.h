// Particles simulated in world space in the frame hook (scaled time) and drawn as camera-facing
// quads. Each particle carries a random seed fixed for its life, which identifies it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ob {

class RenderSystem;

// `size` is the quad's width in world units.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Color color = Color::white();
    float size = 1;
    float remainingLifetime = 0;
    float startLifetime = 0;
    std::uint32_t randomSeed = 0;
};

class ParticleSystem : public Component {
public:
    enum class Shape { Point, Sphere, Cone };
    struct Burst {
        float time = 0; // seconds into the cycle
        int count = 0;
    };
    struct Settings {
        float duration = 1; // seconds of one emission cycle
        bool looping = true;
        bool playOnEnable = true;
        float rateOverTime = 10; // particles per second
        std::vector<Burst> bursts;
        float lifetimeMin = 1, lifetimeMax = 1;
        float speedMin = 1, speedMax = 1;
        float sizeMin = 0.5f, sizeMax = 0.5f;
        float endSizeFactor = 1; // size multiplier reached at the end of a particle's life
        Color startColor = Color::white();
        Color endColor = Color::white();
        float gravity = 0; // units per second squared, along -y
        float drag = 0; // fraction of velocity lost per second
        // Point: from the centre in every direction. Sphere: from inside the radius, outwards.
        // Cone: from a disc of the radius across the forward axis, within coneAngle of it.
        Shape shape = Shape::Sphere;
        float radius = 0.5f;
        float coneAngle = 25; // degrees, around the object's forward axis
        int maxParticles = 256;
        // When a particle dies it releases this many particles of its colour at its place
        // (fireworks); they do not burst again.
        int burstOnDeath = 0;
        float burstSpeed = 8;
        float burstLifetime = 1.2f;
    };

    Settings settings;
    std::shared_ptr<Material> material;
    // Where the particles released by deaths go: another system (with its own look and motion),
    // or this one when null. A firework's rockets and their sparks can so be told apart.
    ParticleSystem* burstInto = nullptr;

    // Starts a new cycle (existing particles live on).
    void play();
    // Stops emitting; the particles alive live out their lives unless cleared.
    void stop(bool clearParticles = false);
    void clear();
    // Releases `count` particles now, from the shape, whether playing or not.
    void emit(int count);
    // Emitting: from play() until stop(), or until the end of a cycle that does not loop.
    bool isPlaying() const { return playing_; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies up to `capacity` live particles into `out`; returns how many were copied.
    int getParticles(Particle* out, int capacity) const;
    const std::vector<Particle>& particles() const {
        refreshLooks();
        return particles_;
    }

    void onCreate() override;
    void onEnable() override;
    void onPrepare() override;
    void onDisable() override;
    void onFrame() override;

private:
    friend class RenderSystem;

    // What a particle ramps between over its life, kept beside it.
    struct Look {
        Color startColor;
        Color endColor;
        float startSize = 1;
        bool child = false;
    };
    struct Death {
        Vector3 position;
        Color color;
    };

    void spawn(const Vector3& position, const Vector3& velocity, float lifetime, const Color& color,
               bool child);
    // A particle's size and colour follow from its age alone; they are worked out when someone
    // reads the particles (the renderer, a listener), not every frame for nobody.
    void refreshLooks() const;
    void applyLook(Particle& p, const Look& look) const;
    void emitBursts(float from, float to);
    // A frame's two halves: the living age (and may die into sparks), then the cycle emits.
    void age(float dt);
    void emitFor(float dt);
    void reserveStorage();

    mutable std::vector<Particle> particles_;
    std::vector<Look> looks_;
    mutable bool looksStale_ = false;
    // The serial of the renderer whose draw list holds this system (0: none), so that pooled
    // effects coming and going do not make it search its whole list.
    std::uint64_t listedIn_ = 0;
    std::vector<Death> deaths_;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
};

} // namespace ob

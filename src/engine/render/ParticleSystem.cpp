// Particle simulation: emission by rate and bursts over a cycle, then ageing, gravity, drag and the
// size and colour ramps, all in world space. Storage is reserved up front; removal swaps with the
// last particle, so a frame never allocates.
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace ob {

namespace {

Vector3 randomUnitVector() {
    const float z = Random::range(-1.f, 1.f);
    const float angle = Random::range(0.f, 2 * math::kPi);
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

std::uint32_t randomSeed() {
    const auto high = static_cast<std::uint32_t>(Random::range(0, 65536));
    const auto low = static_cast<std::uint32_t>(Random::range(0, 65536));
    return (high << 16) | low;
}

} // namespace

void ParticleSystem::play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
    looks_.clear();
}

void ParticleSystem::reserveStorage() {
    const auto capacity = static_cast<std::size_t>(std::max(settings.maxParticles, 0));
    particles_.reserve(capacity);
    looks_.reserve(capacity);
    deaths_.reserve(capacity);
}

void ParticleSystem::emit(int count) {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    for (int i = 0; i < count; ++i) {
        if (particles_.size() >= static_cast<std::size_t>(std::max(settings.maxParticles, 0))) return;
        Vector3 local{0, 0, 0};
        Vector3 direction{0, 0, 1};
        switch (settings.shape) {
        case Shape::Point:
            direction = randomUnitVector();
            break;
        case Shape::Sphere:
            direction = randomUnitVector();
            local = direction * (settings.radius * std::cbrt(Random::value()));
            break;
        case Shape::Cone: {
            const float cosLimit = std::cos(std::clamp(settings.coneAngle, 0.f, 180.f) * math::kDegToRad);
            const float cosTheta = Random::range(cosLimit, 1.f);
            const float sinTheta = std::sqrt(std::max(0.f, 1 - cosTheta * cosTheta));
            const float phi = Random::range(0.f, 2 * math::kPi);
            direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
            const float r = settings.radius * std::sqrt(Random::value());
            const float psi = Random::range(0.f, 2 * math::kPi);
            local = {r * std::cos(psi), r * std::sin(psi), 0};
            break;
        }
        }
        const float speed = Random::range(settings.speedMin, settings.speedMax);
        const float lifetime = Random::range(settings.lifetimeMin, settings.lifetimeMax);
        spawn(t.transformPoint(local), rotation * direction * speed, lifetime, settings.startColor, false);
    }
}

void ParticleSystem::spawn(const Vector3& position, const Vector3& velocity, float lifetime,
                           const Color& color, bool child) {
    if (particles_.size() >= static_cast<std::size_t>(std::max(settings.maxParticles, 0))) return;
    Particle p;
    p.position = position;
    p.velocity = velocity;
    p.color = color;
    p.size = Random::range(settings.sizeMin, settings.sizeMax);
    p.remainingLifetime = lifetime;
    p.startLifetime = lifetime;
    p.randomSeed = randomSeed();
    Look look;
    look.startColor = color;
    // Children keep the colour their parent died with and fade as the parents do.
    look.endColor = child ? Color{color.r, color.g, color.b, settings.endColor.a} : settings.endColor;
    look.startSize = p.size;
    look.child = child;
    particles_.push_back(p);
    looks_.push_back(look);
}

int ParticleSystem::getParticles(Particle* out, int capacity) const {
    if (!out || capacity <= 0) return 0;
    refreshLooks();
    const int count = std::min(capacity, particleCount());
    std::copy_n(particles_.begin(), count, out);
    return count;
}

void ParticleSystem::emitBursts(float from, float to) {
    for (const Burst& burst : settings.bursts)
        if (burst.time >= from && burst.time < to) emit(burst.count);
}

void ParticleSystem::onCreate() {
    reserveStorage();
}

// Effects on copies built inactive reach their first activation in play.
void ParticleSystem::onPrepare() {
    reserveStorage();
}

void ParticleSystem::onEnable() {
    reserveStorage();
    if (RenderSystem* system = RenderSystem::instance()) system->addParticles(*this);
    if (settings.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    // An effect taken from a pool again starts afresh.
    stop(true);
    if (RenderSystem* system = RenderSystem::instance()) system->removeParticles(*this);
}

// At the age of 0 this gives the size and colour a particle is born with. One born without a
// lifetime does not live through a frame and keeps them.
void ParticleSystem::applyLook(Particle& p, const Look& look) const {
    if (!(p.startLifetime > 0)) return;
    const float age = 1 - p.remainingLifetime / p.startLifetime;
    p.size = look.startSize * math::lerp(1.f, settings.endSizeFactor, age);
    p.color = math::lerp(look.startColor, look.endColor, age);
}

void ParticleSystem::refreshLooks() const {
    if (!looksStale_) return;
    looksStale_ = false;
    for (std::size_t i = 0; i < particles_.size(); ++i)
        applyLook(particles_[i], looks_[i]);
}

void ParticleSystem::onFrame() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    // A finished effect waiting to go back to its pool has nothing to age or emit: hundreds of
    // them pass here each frame, so the work is kept out of this function.
    if (particles_.empty() && !playing_) return;
    age(dt);
    if (playing_) emitFor(dt);
}

void ParticleSystem::age(float dt) {
    deaths_.clear();
    const float keep = std::max(0.f, 1 - settings.drag * dt);
    const float fall = settings.gravity * dt;
    // The dead are replaced by the last of the living, as they go; the tail is cut off after.
    Particle* const alive = particles_.data();
    Look* const looks = looks_.data();
    std::size_t count = particles_.size();
    for (std::size_t i = 0; i < count;) {
        Particle& p = alive[i];
        const float lived = p.remainingLifetime;
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            if (!looks[i].child && settings.burstOnDeath > 0) {
                // It dies with the colour it had last frame.
                Particle last = p;
                last.remainingLifetime = lived;
                applyLook(last, looks[i]);
                deaths_.push_back({p.position, last.color});
            }
            --count;
            alive[i] = alive[count];
            looks[i] = looks[count];
            continue;
        }
        p.velocity.y -= fall;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        ++i;
    }
    particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(count), particles_.end());
    looks_.erase(looks_.begin() + static_cast<std::ptrdiff_t>(count), looks_.end());
    looksStale_ = true;
    ParticleSystem& sparks = burstInto ? *burstInto : *this;
    for (const Death& death : deaths_)
        for (int k = 0; k < settings.burstOnDeath; ++k)
            sparks.spawn(death.position, randomUnitVector() * settings.burstSpeed, settings.burstLifetime,
                         death.color, true);
}

void ParticleSystem::emitFor(float dt) {
    const float duration = std::max(settings.duration, 1e-3f);
    const float start = cycleTime_;
    float emitting = dt;
    if (!settings.looping) emitting = std::min(dt, duration - start);
    emitDebt_ += std::max(settings.rateOverTime, 0.f) * std::max(emitting, 0.f);
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    emit(due);

    cycleTime_ += dt;
    emitBursts(start, std::min(cycleTime_, duration));
    while (cycleTime_ >= duration) {
        if (!settings.looping) {
            playing_ = false;
            cycleTime_ = duration;
            return;
        }
        cycleTime_ -= duration;
        emitBursts(0, std::min(cycleTime_, duration));
    }
}

} // namespace ob

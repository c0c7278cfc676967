#include "scenes/Fireworks.h"

#include "art/ParticleArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/FireworksSound.h"
#include "game/audio/PooledSound.h"
#include "game/pools/ObjectPooler.h"
#include "scenes/SceneAssets.h"

#include <initializer_list>
#include <string>

namespace ob::scenes {

namespace {
void addClips(std::vector<AudioClip*>& clips, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (AudioClip* loaded = clip(name)) clips.push_back(loaded);
}

void grow(ParticleSystem::Settings& s, float scale) {
    s.speedMin *= scale, s.speedMax *= scale;
    s.sizeMin *= scale, s.sizeMax *= scale;
    s.gravity *= scale, s.burstSpeed *= scale, s.radius *= scale;
}
} // namespace

GameObject& firework(Scene& scene, Transform* parent, const Vector3& localPosition,
                     const Quaternion& rotation, float hue, float scale) {
    GameObject& launcher = scene.createObject("Firework", parent);
    launcher.transform().setLocalPosition(localPosition);
    launcher.transform().setLocalRotation(rotation);
    art::ParticlePreset preset = art::ParticleArt::firework(hue);
    grow(preset.settings, scale);

    // The sparks live in a system of their own, so only the rockets are heard: one launch and one
    // bang each, rather than a launch for every spark.
    GameObject& sparkObject = scene.createObject("Sparks", &launcher.transform());
    ParticleSystem& sparks = sparkObject.addComponent<ParticleSystem>();
    sparks.settings = preset.settings;
    sparks.settings.rateOverTime = 0;
    sparks.settings.bursts.clear();
    sparks.settings.playOnEnable = false;
    sparks.settings.burstOnDeath = 0;
    sparks.material = preset.material;

    ParticleSystem& rockets = launcher.addComponent<ParticleSystem>();
    rockets.settings = std::move(preset.settings);
    rockets.settings.maxParticles = 16;
    rockets.material = std::move(preset.material);
    rockets.burstInto = &sparks;

    auto& sound = launcher.addComponent<game::FireworksSound>();
    addClips(sound.wiring.birthSounds, {"firework_launch_1", "firework_launch_2"});
    addClips(sound.wiring.deathSounds, {"firework_pop_1", "firework_pop_2", "firework_pop_3"});
    return launcher;
}

const Template& fireworkSoundTemplate(Scene& scene) {
    return scene.addTemplate("FireWorkSound", [](Scene& s) -> GameObject& {
        GameObject& root = s.createObject("FireWorkSound");
        root.addComponent<AudioSource>().spatialBlend = 1;
        root.addComponent<game::PooledSound>();
        return root;
    });
}

void buildFireworkSoundPool(Scene& scene) {
    auto& pooler = scene.createObject("ObjectPooler").addComponent<game::ObjectPooler>();
    // The menu's fireworks over six restored planets keep up to 63 sounds going at once (6000 s of
    // autoplay); the pool is not to grow while the menu runs.
    pooler.wiring.pools.push_back(
        {std::string(game::poolTags::FireworkSound), &fireworkSoundTemplate(scene), 72});
}

} // namespace ob::scenes

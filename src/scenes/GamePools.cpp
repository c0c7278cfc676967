#include "scenes/GamePools.h"

#include "art/EnemyArt.h"
#include "art/ParticleArt.h"
#include "art/PropArt.h"
#include "art/SpriteArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyShield.h"
#include "game/enemies/ExplosionObject.h"
#include "game/enemies/ImmuneText.h"
#include "game/enemies/ShieldExplosionDamage.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/NuclearBomb.h"
#include "game/powerups/NuclearShockWave.h"
#include "game/powerups/SpecialObject.h"
#include "scenes/EnemyLooks.h"
#include "scenes/Fireworks.h"
#include "scenes/GameLayout.h"
#include "scenes/SceneAssets.h"
#include "scenes/UiKit.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ob::scenes {

using art::EnemyArt;
using art::EnemyPart;
using art::ParticleArt;
using art::ParticleEffect;
using namespace ob::game;

namespace {

std::vector<AudioClip*> clips(std::initializer_list<const char*> names) {
    std::vector<AudioClip*> found;
    for (const char* name : names)
        if (AudioClip* loaded = clip(name)) found.push_back(loaded);
    return found;
}

AudioSource& sound(GameObject& object, const char* name, float volume = 1, float spatial = 0.6f) {
    AudioSource& source = object.addComponent<AudioSource>();
    source.clip = clip(name);
    source.volume = volume;
    source.spatialBlend = spatial;
    return source;
}

// A particle effect that plays its sounds and hides itself after two seconds.
const Template& effect(Scene& scene, const char* name, ParticleEffect particles,
                       std::initializer_list<const char*> sounds, float volume = 1, float size = 1) {
    std::vector<AudioClip*> picked = clips(sounds);
    return scene.addTemplate(name, [name, particles, picked, volume, size](Scene& s) -> GameObject& {
        GameObject& root = s.createObject(name);
        ParticleSystem& system = root.addComponent<ParticleSystem>();
        ParticleArt::apply(system, particles);
        scaleParticles(system, size);
        AudioSource& source = root.addComponent<AudioSource>();
        source.volume = volume;
        source.spatialBlend = 0.6f;
        root.addComponent<ExplosionObject>().wiring.clips = picked;
        return root;
    });
}

// Pickups are drawn larger than the art's unit so they read beside the ships; the trigger
// reaches a little past the model so a ship flying through its edge still collects it.
constexpr float kPickupScale = 3.2f;
constexpr float kPickupReach = 0.75f;
// The shock wave's reach in world units: most of the lane ahead of the ship.
constexpr float kShockWaveRadius = 30;

const Template& pickupTemplate(Scene& scene, const char* name, art::Prop prop, SpecialType kind) {
    return scene.addTemplate(name, [name, prop, kind](Scene& s) -> GameObject& {
        GameObject& root = s.createObject(name);
        root.transform().setLocalScale(Vector3(kPickupScale));
        root.addComponent<MeshRenderer>(art::PropArt::mesh(prop), art::PropArt::material(prop));
        auto& trigger = root.addComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = kPickupReach;
        root.addComponent<SpecialObject>().tuning.type = kind;
        return root;
    });
}

const Template& bombTemplate(Scene& scene) {
    return scene.addTemplate("NuclearBomb", [](Scene& s) -> GameObject& {
        GameObject& root = s.createObject("NuclearBomb");
        root.transform().setLocalScale(Vector3(kPickupScale));
        root.addComponent<MeshRenderer>(art::PropArt::mesh(art::Prop::NuclearBomb),
                                        art::PropArt::material(art::Prop::NuclearBomb));
        auto& trigger = root.addComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = kPickupReach;
        NuclearBomb& bomb = root.addComponent<NuclearBomb>();
        // Heard everywhere: the blast is the loudest moment of the game.
        bomb.wiring.blastSound = &sound(root, "bomb_blast", 1, 0);
        bomb.wiring.waveSound = &sound(root, "bomb_wave", 0.9f, 0);

        GameObject& wave = s.createObject("ShockWave", &root.transform());
        wave.transform().setLocalScale(Vector3(kShockWaveRadius / kPickupScale));
        // Its own material, made with the pool, for the bomb to set to the flash strength.
        wave.addComponent<MeshRenderer>(art::PropArt::mesh(art::Prop::ShockWave),
                                        art::PropArt::material(art::Prop::ShockWave))
            .material();
        auto& volume = wave.addComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 1;
        wave.addComponent<NuclearShockWave>();
        wave.setActive(false);
        bomb.wiring.child = &wave;
        return root;
    });
}

const Template& blastTemplate(Scene& scene) {
    return scene.addTemplate("ShieldExplosionDamage", [](Scene& s) -> GameObject& {
        GameObject& root = s.createObject("ShieldExplosionDamage");
        root.addComponent<MeshRenderer>(art::PropArt::mesh(art::Prop::Blast),
                                        art::PropArt::material(art::Prop::Blast));
        auto& volume = root.addComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 1;
        sound(root, "blast");
        root.addComponent<ShieldExplosionDamage>();
        return root;
    });
}

const Template& immuneLabelTemplate(Scene& scene) {
    return scene.addTemplate("InmunityText", [](Scene& s) -> GameObject& {
        // On a plate of its own: the enemy's shield, an explosion or the sun's flare may be behind it.
        GameObject& root = s.createObject("InmunityText");
        UiRect& place = root.addComponent<UiRect>();
        place.setAnchors(anchor::center, {0.5f, 0.5f}, {170, 40}, {0, 0});
        // It marks the hit enemy: under the interface it is moved into.
        place.layer = UiLayer::World;
        Image& back = root.addComponent<Image>();
        back.sprite = art::SpriteArt::sprite(art::SpriteKind::Panel).get();
        back.color = kPlateColor;
        back.raycastTarget = false;
        label(s, root, game::TextId::Immune,
              {.name = "Label",
               .at = anchor::center,
               .size = {160, 36},
               .fontSize = 24,
               .color = Color(0.55f, 0.95f, 1, 1)});
        root.addComponent<ImmuneText>();
        return root;
    });
}

} // namespace

// An enemy's bars: each in a light outline around a dark border, so that it stands out from dark
// space and from the lit planet alike, full or empty, whatever colours a player tells apart.
const Template& healthBarTemplate(Scene& scene) {
    return scene.addTemplate("HealthBar", [](Scene& s) -> GameObject& {
        constexpr float kOutline = 1.5f, kBorder = 1;
        constexpr Vector2 kHealthSize{64, 7}, kShieldSize{64, 5};
        constexpr Color kOutlineColor{0.86f, 0.9f, 1, 0.9f};
        constexpr Color kTrackColor{0.03f, 0.03f, 0.07f, 1};
        const Sprite* white = sprite(art::SpriteKind::WhiteSquare);
        // A plain image as large as its parent plus `grow` on every side.
        auto plate = [&](GameObject& parent, const char* name, float grow, Color color) {
            GameObject& object = s.createObject(name, &parent.transform());
            object.addComponent<UiRect>().stretch({-grow, -grow}, {-grow, -grow});
            Image& image = object.addComponent<Image>();
            image.sprite = white;
            image.color = color;
            image.raycastTarget = false;
        };
        auto makeBar = [&](GameObject* parent, const char* name, Vector2 size, Vector2 offset,
                           Color front) -> Slider& {
            GameObject& root = s.createObject(name, parent ? &parent->transform() : nullptr);
            UiRect& place = root.addComponent<UiRect>();
            place.setAnchors(anchor::center, {0.5f, 0.5f}, size, offset);
            // The bars follow their enemy across the screen, under the interface they hang in.
            if (!parent) place.layer = UiLayer::World;
            plate(root, "Outline", kBorder + kOutline, kOutlineColor);
            plate(root, "Track", kBorder, kTrackColor);
            Image& bar = tint(s, root, "Fill", front);
            Slider& slider = root.addComponent<Slider>();
            slider.fillRect = bar.gameObject().getComponent<UiRect>();
            slider.setValueWithoutNotify(1);
            return slider;
        };
        Slider& health = makeBar(nullptr, "HealthBar", kHealthSize, {0, 0}, Color(1, 0.25f, 0.3f, 1));
        // Right under it, the two outlines sharing one line.
        const float under = (kHealthSize.y + kShieldSize.y) / 2 + 2 * kBorder + kOutline;
        makeBar(&health.gameObject(), "ShieldBar", kShieldSize, {0, -under}, Color(0.4f, 0.85f, 1, 1));
        // Copies start hidden: the pool makes its enemies at the world's origin, and their bars
        // would wait there on screen, stacked, until each enemy is first sent in (which shows it).
        health.gameObject().setActive(false);
        return health.gameObject();
    });
}

const Template& enemyTemplate(Scene& scene, const Template& healthBar) {
    return scene.addTemplate("Enemy", [&healthBar](Scene& s) -> GameObject& {
        const art::EnemyMounts mounts = EnemyArt::mounts();
        GameObject& root = s.createObject("Enemy");
        root.transform().setLocalScale(Vector3(layout::kEnemyScale));
        root.addComponent<Rigidbody>().mass = 1;
        root.addComponent<SphereCollider>().radius = 1.2f;
        Enemy& enemy = root.addComponent<Enemy>();

        // Every part rides on a model rolled about the weapon's axis: awake, facing the ship, the
        // enemy shows the camera its top; asleep, in the fixed starting turn, it drifts rolled
        // over on its side inside the shield. The roll keeps the barrels and the aim along +z.
        GameObject& model = s.createObject("Model", &root.transform());
        model.transform().setLocalRotation(math::euler(0, 0, layout::kEnemyBank));
        model.addComponent<MeshRenderer>(EnemyArt::mesh(EnemyPart::Body),
                                         EnemyArt::material(EnemyPart::Body));

        auto child = [&](const char* name, const Vector3& at) -> Transform& {
            GameObject& object = s.createObject(name, &model.transform());
            object.transform().setLocalPosition(at);
            return object.transform();
        };
        auto part = [&](const char* name, EnemyPart piece, const Vector3& at) -> Transform& {
            Transform& t = child(name, at);
            t.gameObject().addComponent<MeshRenderer>(EnemyArt::mesh(piece), EnemyArt::material(piece));
            return t;
        };
        enemy.wiring.propulsorLeft =
            &part("PropulsorLeft", EnemyPart::PropulsorLeft, mounts.propulsorLeftAwake);
        enemy.wiring.propulsorRight =
            &part("PropulsorRight", EnemyPart::PropulsorRight, mounts.propulsorRightAwake);
        enemy.wiring.weapon = &part("Weapon", EnemyPart::Weapon, mounts.weaponAwake);
        enemy.wiring.sleepLeft = &child("SleepLeft", mounts.propulsorLeftAsleep);
        enemy.wiring.sleepRight = &child("SleepRight", mounts.propulsorRightAsleep);
        enemy.wiring.sleepWeapon = &child("SleepWeapon", mounts.weaponAsleep);
        enemy.wiring.aim = &child("Aim", mounts.aim);

        GameObject& shell = s.createObject("Shield", &root.transform());
        shell.transform().setLocalRotation(shellTurn());
        shell.addComponent<MeshRenderer>(EnemyArt::mesh(EnemyPart::Shield),
                                         EnemyArt::material(EnemyPart::Shield));
        EnemyShield& shield = shell.addComponent<EnemyShield>();
        for (std::size_t kind = 0; kind < shield.wiring.kindShells.size(); ++kind)
            shield.wiring.kindShells[kind] = EnemyArt::mesh(shellOf(static_cast<Enemy::EnemyType>(kind)));
        enemy.wiring.healthBarTemplate = &healthBar;
        return root;
    });
}

void scaleParticles(ParticleSystem& system, float factor) {
    ParticleSystem::Settings& s = system.settings;
    s.sizeMin *= factor;
    s.sizeMax *= factor;
    s.speedMin *= factor;
    s.speedMax *= factor;
    s.radius *= factor;
    s.gravity *= factor;
    s.burstSpeed *= factor;
}

ObjectPooler& buildPools(Scene& scene) {
    const Template& healthBar = healthBarTemplate(scene);
    GameObject& object = scene.createObject("ObjectPooler");
    ObjectPooler& pooler = object.addComponent<ObjectPooler>();
    auto pool = [&](std::string_view tag, const Template& prefab, int size) {
        pooler.wiring.pools.push_back({std::string(tag), &prefab, size});
    };
    // Sizes cover the most that twenty minutes of play on any difficulty had out at once, with
    // room to spare, so the pools do not grow during a game: up to 28 enemies in the lane, 30 of
    // their muzzle flashes and hits, 32 immune labels, 19 of the ship's flashes under unlimited
    // ammunition, 18 teleport flashes under the laser, 11 explosions and 7 barrels after a bomb.
    pool(poolTags::Enemy, enemyTemplate(scene, healthBar), 36);
    // Effects at the enemies grow with their models; the blast of a kill a little more, as the
    // reward the eye looks for.
    const float enemy = layout::kEnemyScale / layout::kArtShipLength;
    pool(poolTags::Explosion,
         effect(scene, "Explosion", ParticleEffect::Explosion, {"explosion_1", "explosion_2", "explosion_3"},
                1, enemy * 1.25f),
         16);
    pool(poolTags::EnemyMuzzle,
         effect(scene, "EnemyMuzzle", ParticleEffect::EnemyMuzzle, {"enemy_shot"}, 0.6f, enemy), 36);
    pool(poolTags::EnemyHit, effect(scene, "EnemyHit", ParticleEffect::HitSpark, {}, 1, enemy), 36);
    pool(poolTags::AwakeEnemy, effect(scene, "AwakeEnemy", ParticleEffect::EnemyWake, {"wake"}, 0.7f, enemy),
         12);
    pool(poolTags::ImmunityText, immuneLabelTemplate(scene), 40);
    pool(poolTags::EnemyTeleport,
         effect(scene, "EnemyTeleport", ParticleEffect::Teleport, {"teleport"}, 1, enemy), 24);
    pool(poolTags::ShieldExplosion,
         effect(scene, "ShieldExplosion", ParticleEffect::ShieldBurst, {"shield_burst"}, 1, enemy), 16);
    pool(poolTags::ShieldExplosionDamage, blastTemplate(scene), 3);
    // One power-up at a time (the spawner waits 10 s after each); barrels drift out in about 8 s,
    // but a bomb's shock wave may leave several at once, and as many explosions.
    pool(poolTags::AmmoPowerUp,
         pickupTemplate(scene, "AmmoPowerUp", art::Prop::Ammo, SpecialType::UnlimitedAmmo), 2);
    pool(poolTags::EnergyPowerUp,
         pickupTemplate(scene, "EnerygPowerUp", art::Prop::Energy, SpecialType::UnlimitedEnergy), 2);
    pool(poolTags::SlowMotionPowerUp,
         pickupTemplate(scene, "SlowMotionPowerUp", art::Prop::SlowMotion, SpecialType::SlowMotion), 2);
    pool(poolTags::HazardBarrel,
         pickupTemplate(scene, "HazardBarrel", art::Prop::HazardBarrel, SpecialType::HazardBarrel), 10);
    pool(poolTags::NuclearBomb, bombTemplate(scene), 2);
    // The ship's muzzle flash grows with the ship; its hits land on enemies, so they take their size.
    const float ship = layout::kShipScale / layout::kArtShipLength;
    pool(poolTags::PlayerMuzzle,
         effect(scene, "PlayerMuzzle", ParticleEffect::PlayerMuzzle, {"player_shot"}, 0.5f, ship), 24);
    pool(poolTags::PlayerHit, effect(scene, "PlayerHit", ParticleEffect::HitSpark, {"hit"}, 0.6f, enemy), 24);
    // The closing fireworks over a restored planet keep up to 34 sounds going.
    pool(poolTags::FireworkSound, fireworkSoundTemplate(scene), 40);
    return pooler;
}

} // namespace ob::scenes

#include "scenes/GameHud.h"

#include "art/SpriteArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/audio/MusicController.h"
#include "game/planet/Score.h"
#include "game/player/BulletShoot.h"
#include "game/player/ImageOverlay.h"
#include "game/player/LaserArrayAnimation.h"
#include "game/player/PlayButton.h"
#include "game/player/PlayerHearths.h"
#include "game/player/ShootLaser.h"
#include "game/powerups/ObjectsInformation.h"
#include "game/powerups/Positioned.h"
#include "platform/controls/FixedJoystick.h"
#include "scenes/UiKit.h"

#include <array>
#include <string>

namespace ob::scenes {

using art::SpriteArt;
using art::SpriteKind;
using namespace ob::game;

namespace {

const Sprite* sprite(SpriteKind kind) { return SpriteArt::sprite(kind).get(); }

AudioClip* clip(const char* name) { return Resources::load<AudioClip>(std::string("sounds/") + name); }

const Color kAccent{0.35f, 0.95f, 0.85f, 1};
const Color kLaserColor{1, 0.45f, 0.85f, 1};
const Color kPanelColor{0.08f, 0.12f, 0.2f, 0.92f};

void joystick(Scene& scene, GameObject& canvas) {
    Image& base = image(scene, canvas, "Joystick", sprite(SpriteKind::JoystickBase), anchor::bottomLeft, {230, 230},
                        {175, 175}, Color(1, 1, 1, 0.8f));
    Image& knob = image(scene, base.gameObject(), "Knob", sprite(SpriteKind::JoystickKnob), anchor::center, {96, 96});
    knob.raycastTarget = false;
    base.gameObject().addComponent<FixedJoystick>().knob = knob.gameObject().getComponent<UiRect>();
}

void fireButton(Scene& scene, GameObject& canvas) {
    Image& face = image(scene, canvas, "FireButton", sprite(SpriteKind::ButtonFace), anchor::bottomRight, {170, 170},
                        {-135, 140}, kAccent);
    image(scene, face.gameObject(), "Icon", sprite(SpriteKind::FireIcon), anchor::center, {96, 96}).raycastTarget = false;
    Image& gauge = image(scene, face.gameObject(), "BulletGauge", sprite(SpriteKind::BulletGauge), anchor::top,
                         {190, 36}, {0, 32});
    gauge.fillMethod = Image::Horizontal;
    gauge.raycastTarget = false;
    BulletShoot& fire = face.gameObject().addComponent<BulletShoot>();
    fire.bulletArray = &gauge;
    fire.ReloadMagazine = clip("reload");
    face.gameObject().addComponent<AudioSource>();
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Space},
                                               std::initializer_list<GamepadButton>{GamepadButton::A});
}

void laserButton(Scene& scene, GameObject& canvas) {
    Image& face = image(scene, canvas, "LaserButton", sprite(SpriteKind::ButtonFace), anchor::bottomRight, {130, 130},
                        {-330, 95}, kLaserColor);
    image(scene, face.gameObject(), "Icon", sprite(SpriteKind::LaserIcon), anchor::center, {78, 78}).raycastTarget = false;
    Image& gauge = image(scene, face.gameObject(), "LaserGauge", SpriteArt::laserGaugeFrames().front().get(),
                         anchor::top, {150, 38}, {0, 30});
    gauge.fillMethod = Image::Horizontal;
    gauge.raycastTarget = false;
    auto& flipBook = gauge.gameObject().addComponent<LaserArrayAnimation>();
    for (const auto& frame : SpriteArt::laserGaugeFrames()) flipBook.arrayAnimation.push_back(frame.get());
    ShootLaser& laser = face.gameObject().addComponent<ShootLaser>();
    laser.laserArray = &gauge;
    laser.aud = &face.gameObject().addComponent<AudioSource>();
    laser.ReloadLaser = clip("laser_recharge");
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::L},
                                               std::initializer_list<GamepadButton>{GamepadButton::X});
}

void progressBar(Scene& scene, GameObject& canvas) {
    Text& title = label(scene, canvas, "Score", "Progress of the planet", anchor::top, {520, 30}, {0, -28}, 22);
    bar(scene, title.gameObject(), "ProgressBar", anchor::bottom, {440, 14}, {0, -10}, Color(0, 0, 0, 0.5f),
        Color(0.35f, 0.9f, 0.4f, 1))
        .setValueWithoutNotify(0);
    title.gameObject().addComponent<Score>();
}

Image& lifeBar(Scene& scene, GameObject& canvas) {
    const Sprite* white = sprite(SpriteKind::WhiteSquare);
    Image& back = image(scene, canvas, "LifeBarBack", white, anchor::topLeft, {300, 18}, {190, -34},
                        Color(0, 0, 0, 0.55f));
    back.raycastTarget = false;
    Image& pulse = image(scene, back.gameObject(), "LifeBar", white, anchor::center, {296, 14}, {0, 0},
                         Color(1, 0.3f, 0.35f, 1));
    pulse.fillMethod = Image::Horizontal;
    pulse.raycastTarget = false;
    return pulse;
}

void lives(Scene& scene, GameObject& canvas) {
    GameObject& holder = element(scene, canvas, "PlayerHearths", anchor::topLeft, {60, 30}, {25, -34});
    image(scene, holder, "HeartIcon", sprite(SpriteKind::Heart), anchor::center, {26, 26}).raycastTarget = false;
    Text& count = label(scene, canvas, "LivesLabel", "x3", anchor::topLeft, {60, 30}, {62, -34}, 22);
    PlayerHearths& hearts = holder.addComponent<PlayerHearths>();
    hearts.text = &count;
    holder.addComponent<AudioSource>();
    for (const char* name : {"heart_loss_1", "heart_loss_2", "heart_loss_3"})
        if (AudioClip* sound = clip(name)) hearts.sounds.push_back(sound);
    for (int i = 0; i < 3; ++i) {
        Image& heart = image(scene, canvas, "Heart" + std::to_string(i), sprite(SpriteKind::Heart), anchor::center,
                             {110, 110}, {-140.f + 140.f * static_cast<float>(i), 70});
        heart.raycastTarget = false;
        heart.gameObject().setActive(false);
        hearts.childs.push_back(&heart.gameObject());
    }
}

void music(Scene& scene, GameObject& canvas) {
    GameObject& holder = element(scene, canvas, "Music", anchor::topRight, {360, 80}, {-200, -40});
    Text& name = label(scene, holder, "MusicLabel", "", anchor::center, {360, 24}, {0, 18}, 18,
                       Color(1, 1, 1, 0.8f));
    Button& previous = button(scene, holder, "PreviousTrack", sprite(SpriteKind::PreviousTrack), anchor::center,
                              {40, 40}, {-150, -16});
    Button& next = button(scene, holder, "NextTrack", sprite(SpriteKind::NextTrack), anchor::center, {40, 40},
                          {150, -16});
    Slider& volume = bar(scene, holder, "MusicVolume", anchor::center, {220, 10}, {0, -16}, Color(0, 0, 0, 0.5f),
                         Color(1, 1, 1, 0.85f));
    volume.draggable = true;
    volume.gameObject().getComponent<Image>()->raycastTarget = true;
    volume.setValueWithoutNotify(0.8f);

    AudioSource& player = holder.addComponent<AudioSource>();
    player.volume = volume.value();
    MusicController& controller = holder.addComponent<MusicController>();
    controller.musicText = &name;
    controller.nextButton = &next.gameObject();
    controller.prevButton = &previous.gameObject();
    controller.musicVolumeSlider = &volume;
    for (int i = 0; i <= MusicController::kLastTrack; ++i) controller.audioClips.push_back("music/track" + std::to_string(i));
    volume.addValueChangedListener([&controller](float) { controller.SetMusicVolume(); });
}

void startButton(Scene& scene, GameObject& canvas) {
    Button& start = button(scene, canvas, "StartButton", sprite(SpriteKind::Play), anchor::center, {170, 170},
                           {0, -40}, kAccent);
    label(scene, start.gameObject(), "Hint", "Tap to start", anchor::bottom, {400, 40}, {0, -34}, 28);
    start.gameObject().addComponent<PlayButton>();
    start.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                                std::initializer_list<GamepadButton>{GamepadButton::Start});
}

GameObject& gameOverScreen(Scene& scene, GameObject& canvas) {
    GameObject& screen = element(scene, canvas, "GameOver", anchor::center, {600, 120}, {0, 130});
    label(scene, screen, "Title", "GAME OVER", anchor::center, {600, 90}, {0, 0}, 72, Color(1, 0.45f, 0.45f, 1));
    screen.setActive(false);
    return screen;
}

struct PanelText {
    const char* title;
    const char* body;
    SpriteKind icon;
    Color tint;
};

// In the order of the information flags: generic, runner, shielder, teleporter, exploder,
// barrel, ammunition, energy, bomb, slow motion.
const std::array<PanelText, 10> kPanels{{
    {"Scout ship", "Scouts drift in asleep behind a shield. Wear the shield down, then finish them off.",
     SpriteKind::FireIcon, {0.3f, 1, 0.4f, 1}},
    {"Runner", "Fast and fragile: it fires the moment it wakes.", SpriteKind::FireIcon, {1, 0.92f, 0.1f, 1}},
    {"Shielder", "Its shield shrugs off gun and laser. Hit it once it wakes. It can knock your shield out.",
     SpriteKind::FireIcon, {1, 0.25f, 0.25f, 1}},
    {"Teleporter", "While shielded it jumps at every hit, and bullets cannot touch its shield: use the laser.",
     SpriteKind::LaserIcon, {0.2f, 1, 1, 1}},
    {"Exploder", "Break its shield and it leaves a swelling blast. Keep your ship out of it.", SpriteKind::FireIcon,
     {0.8f, 0.3f, 1, 1}},
    {"Hazard barrel", "Toxic: flying into it poisons your ship for a moment.", SpriteKind::BarrelIcon, Color::white()},
    {"Unlimited ammo", "Ten seconds of faster fire that never reloads.", SpriteKind::AmmoIcon, Color::white()},
    {"Unlimited energy", "Ten seconds of a laser that never runs dry.", SpriteKind::EnergyIcon, Color::white()},
    {"Nuclear bomb", "Fly into it: its shock wave hits every enemy around.", SpriteKind::BombIcon, Color::white()},
    {"Slow motion", "Ten seconds of slowed time.", SpriteKind::SlowMotionIcon, Color::white()},
}};

void informationPanels(Scene& scene, GameObject& canvas) {
    // The panels wait above the top edge and slide down into view.
    GameObject& set = element(scene, canvas, "ObjectsInformation", anchor::top, {10, 10}, {0, 260});
    for (const PanelText& text : kPanels) {
        Image& panel = image(scene, set, text.title, sprite(SpriteKind::Panel), anchor::center, {620, 250}, {0, 0},
                             kPanelColor);
        image(scene, panel.gameObject(), "Icon", sprite(text.icon), anchor::center, {110, 110}, {-215, 25}, text.tint)
            .raycastTarget = false;
        label(scene, panel.gameObject(), "Title", text.title, anchor::center, {400, 50}, {60, 75}, 36, kAccent);
        label(scene, panel.gameObject(), "Body", text.body, anchor::center, {400, 120}, {60, 0}, 22);
        Button& close = button(scene, panel.gameObject(), "Close", sprite(SpriteKind::Close), anchor::center,
                               {70, 70}, {0, -85});
        close.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                                    std::initializer_list<GamepadButton>{GamepadButton::B});
        Positioned& slide = panel.gameObject().addComponent<Positioned>();
        slide.visiblePosition = {0, -560, 0};
        slide.frezeTimeAtVisible = true;
    }
    set.addComponent<ObjectsInformation>();
}

Image& fullScreen(Scene& scene, GameObject& canvas, const char* name, Color color) {
    GameObject& area = fill(scene, canvas, name);
    Image& picture = area.addComponent<Image>();
    picture.sprite = sprite(SpriteKind::WhiteSquare);
    picture.color = color;
    picture.raycastTarget = false;
    return picture;
}

} // namespace

Hud buildHud(Scene& scene) {
    Hud hud;
    GameObject& root = canvas(scene, "Canvas");
    hud.canvas = &root;
    hud.lifeOverlay = &fullScreen(scene, root, "LifeOverlay", Color(1, 0, 0, 0));
    progressBar(scene, root);
    hud.lifeBar = &lifeBar(scene, root);
    lives(scene, root);
    music(scene, root);
    joystick(scene, root);
    laserButton(scene, root);
    fireButton(scene, root);
    hud.gameOver = &gameOverScreen(scene, root);
    startButton(scene, root);
    informationPanels(scene, root);
    Image& fade = fullScreen(scene, root, "FadeImage", Color::black());
    fade.gameObject().setTag("overlayImage");
    fade.gameObject().addComponent<ImageOverlay>();
    return hud;
}

} // namespace ob::scenes

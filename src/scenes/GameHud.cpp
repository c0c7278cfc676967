#include "scenes/GameHud.h"

#include "art/SpriteArt.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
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
#include "game/player/ControlLayout.h"
#include "game/player/ImageOverlay.h"
#include "game/player/LaserArrayAnimation.h"
#include "game/player/PlayButton.h"
#include "game/player/PlayerHearths.h"
#include "game/player/ShootLaser.h"
#include "game/powerups/ObjectsInformation.h"
#include "game/powerups/Positioned.h"
#include "game/powerups/SlowMotionSlider.h"
#include "game/powerups/UnlimitedAmmoSlider.h"
#include "game/powerups/UnlimitedEnergySlider.h"
#include "game/text/Texts.h"
#include "platform/controls/FixedJoystick.h"
#include "scenes/BarFigure.h"
#include "scenes/EnemyLooks.h"
#include "scenes/HideWhenClear.h"
#include "scenes/LastLifeLook.h"
#include "scenes/SceneAssets.h"
#include "scenes/SettingsPanel.h"
#include "scenes/UiKit.h"

#include <array>
#include <optional>
#include <string>

namespace ob::scenes {

using art::SpriteArt;
using art::SpriteKind;
using namespace ob::game;

namespace {

const Color kAccent = family::kPrimary;
const Color kLaserColor{1, 0.45f, 0.85f, 1};
// Opaque: a hint panel is read over the interface, and nothing under it may show through its text.
const Color kPanelColor{0.08f, 0.12f, 0.2f, 1};
const Color kTrack{0.02f, 0.04f, 0.09f, 0.7f};

// The number beside a bar, in the bar's plate.
BarFigure& figure(Scene& scene, GameObject& parent, Vector2 at, Vector2 offset) {
    Text& number = label(scene, parent, "Figure", "", at, {72, 30}, offset, kSmallestText);
    BarFigure& shown = number.gameObject().addComponent<BarFigure>();
    shown.wiring.label = &number;
    return shown;
}

GameObject& joystick(Scene& scene, GameObject& canvas) {
    Image& base = image(scene, canvas, "Joystick", sprite(SpriteKind::JoystickBase), anchor::bottomLeft, {250, 250},
                        {170, 165}, Color(1, 1, 1, 0.85f));
    Image& knob = image(scene, base.gameObject(), "Knob", sprite(SpriteKind::JoystickKnob), anchor::center, {104, 104});
    knob.raycastTarget = false;
    FixedJoystick& stick = base.gameObject().addComponent<FixedJoystick>();
    stick.knob = knob.gameObject().getComponent<UiRect>();
    // The knob stays inside the ring at full deflection instead of hanging over its edge.
    stick.knobRange = 0.5f;
    return base.gameObject();
}

GameObject& fireButton(Scene& scene, GameObject& canvas) {
    Button& face =
        flatHoldButton(scene, canvas, "FireButton", anchor::bottomRight, {184, 184}, {-140, 140}, kAccent);
    buttonIcon(scene, face, "Icon", sprite(SpriteKind::FireIcon), {104, 104});
    // The magazine above the button, where the thumb on it does not hide it.
    plate(scene, face.gameObject(), "BulletGaugeBack", anchor::top, {236, 40}, {0, 34});
    Image& gauge = image(scene, face.gameObject(), "BulletGauge", sprite(SpriteKind::BulletGauge), anchor::top,
                         {224, 28}, {0, 34});
    gauge.fillMethod = Image::Horizontal;
    gauge.raycastTarget = false;
    BulletShoot& fire = face.gameObject().addComponent<BulletShoot>();
    fire.wiring.bulletArray = &gauge;
    fire.wiring.ReloadMagazine = clip("reload");
    face.gameObject().addComponent<AudioSource>();
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Space},
                                               std::initializer_list<GamepadButton>{GamepadButton::A});
    return face.gameObject();
}

GameObject& laserButton(Scene& scene, GameObject& canvas) {
    Button& face =
        flatHoldButton(scene, canvas, "LaserButton", anchor::bottomRight, {140, 140}, {-350, 100}, kLaserColor);
    buttonIcon(scene, face, "Icon", sprite(SpriteKind::LaserIcon), {84, 84});
    // The energy above the button, as a gauge and a figure on one plate.
    plate(scene, face.gameObject(), "LaserGaugeBack", anchor::top, {264, 50}, {0, 30});
    Image& gauge = image(scene, face.gameObject(), "LaserGauge", SpriteArt::laserGaugeFrames().front().get(),
                         anchor::top, {156, 39}, {-44, 30});
    figure(scene, face.gameObject(), anchor::top, {84, 30}).wiring.gauge = &gauge;
    gauge.fillMethod = Image::Horizontal;
    gauge.raycastTarget = false;
    auto& flipBook = gauge.gameObject().addComponent<LaserArrayAnimation>();
    for (const auto& frame : SpriteArt::laserGaugeFrames())
        flipBook.wiring.arrayAnimation.push_back(frame.get());
    ShootLaser& laser = face.gameObject().addComponent<ShootLaser>();
    laser.wiring.laserArray = &gauge;
    laser.wiring.aud = &face.gameObject().addComponent<AudioSource>();
    laser.wiring.ReloadLaser = clip("laser_recharge");
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::L},
                                               std::initializer_list<GamepadButton>{GamepadButton::X});
    return face.gameObject();
}

// The top bar's three plates (lives and health, progress, music) fit side by side down to a 4:3
// window, whose canvas is about 1100 reference units wide.
void progressBar(Scene& scene, GameObject& canvas) {
    plate(scene, canvas, "ScoreBack", anchor::top, {380, 78}, {0, -43});
    Text& title =
        label(scene, canvas, "Score", game::Texts::get(game::TextId::ProgressOfThePlanet, Language::English),
              anchor::top, {364, 30}, {0, -23}, kSmallestText);
    // An outline around the track, so an empty bar still shows where it will fill.
    image(scene, title.gameObject(), "ProgressFrame", sprite(SpriteKind::WhiteSquare), anchor::bottom,
          {284, 16}, {-36, -18}, Color(0.6f, 0.9f, 0.65f, 0.6f))
        .raycastTarget = false;
    Slider& progress = bar(scene, title.gameObject(), "ProgressBar", anchor::bottom, {280, 12}, {-36, -18},
                           kTrack, Color(0.4f, 0.95f, 0.45f, 1));
    progress.setValueWithoutNotify(0);
    figure(scene, title.gameObject(), anchor::bottom, {144, -18}).wiring.slider = &progress;
    title.gameObject().addComponent<Score>();
}

// The plate behind the lives, the life bar and its figure: the last life turns it red.
Image& statusPlate(Scene& scene, GameObject& canvas) {
    return plate(scene, canvas, "StatusBack", anchor::topLeft, {340, 50}, {180, -36});
}

Image& lifeBar(Scene& scene, GameObject& canvas) {
    const Sprite* white = sprite(SpriteKind::WhiteSquare);
    Image& back = image(scene, canvas, "LifeBarBack", white, anchor::topLeft, {160, 18}, {190, -36}, kTrack);
    back.raycastTarget = false;
    Image& pulse = image(scene, back.gameObject(), "LifeBar", white, anchor::center, {156, 14}, {0, 0},
                         Color(1, 0.3f, 0.38f, 1));
    pulse.fillMethod = Image::Horizontal;
    pulse.raycastTarget = false;
    figure(scene, canvas, anchor::topLeft, {312, -36}).wiring.gauge = &pulse;
    return pulse;
}

void lives(Scene& scene, GameObject& canvas, Image& status) {
    GameObject& holder = element(scene, canvas, "PlayerHearths", anchor::topLeft, {40, 40}, {36, -36});
    Image& heart = image(scene, holder, "HeartIcon", sprite(SpriteKind::Heart), anchor::center, {34, 34});
    heart.raycastTarget = false;
    Text& count = label(scene, canvas, "LivesLabel", "x3", anchor::topLeft, {48, 34}, {80, -36}, 24);
    PlayerHearths& hearts = holder.addComponent<PlayerHearths>();
    LastLifeLook& warning = holder.addComponent<LastLifeLook>();
    warning.wiring.hearts = &hearts;
    warning.wiring.plate = &status;
    warning.wiring.heart = &heart.gameObject().transform();
    hearts.wiring.text = &count;
    holder.addComponent<AudioSource>();
    for (const char* name : {"heart_loss_1", "heart_loss_2", "heart_loss_3"})
        if (AudioClip* sound = clip(name)) hearts.wiring.sounds.push_back(sound);
    // The announcement of a lost life: a broken heart in the middle of the cleared sky; the count
    // beside the life bar says how many are left.
    GameObject& announcement = element(scene, canvas, "LifeLost", anchor::center, {360, 240}, {0, 40});
    plate(scene, announcement, "Back", anchor::center, {360, 240}, {0, 0}, Color(0.1f, 0.02f, 0.05f, 0.88f));
    image(scene, announcement, "Heart", sprite(SpriteKind::BrokenHeart), anchor::center, {150, 150}, {0, 24})
        .raycastTarget = false;
    label(scene, announcement, "Caption", game::TextId::LifeLost, anchor::center, {340, 40}, {0, -82}, 30,
          Color(1, 0.75f, 0.78f, 1));
    announcement.setActive(false);
    hearts.wiring.childs.push_back(&announcement);
}

} // namespace

// The track's name above a row of controls: back, the volume, forward. Each control takes presses a
// thumb wide and high, up over the name (which takes none), and the volume's area reaches half a
// thumb past each end of its track, so its handle is as easy to catch at either end. The row stays
// above the gear's, and the plate above the bars of the highest enemies, which draw under it.
void buildMusicControls(Scene& scene, GameObject& canvas) {
    constexpr Vector2 kSize{340, 82};
    constexpr float kRowY = -17;
    constexpr float kSkipX = kSize.x / 2 - kMinimumTouch / 2;
    constexpr float kTrackLength = kSize.x - 3 * kMinimumTouch;
    GameObject& holder = element(scene, canvas, "Music", anchor::topRight, kSize, {-kSize.x / 2 - 10, -45});
    plate(scene, holder, "Back", anchor::center, kSize);
    Text& name =
        label(scene, holder, "MusicLabel", "", anchor::center, {kSize.x - 20, 30}, {0, 23}, kSmallestText);
    Button& previous = button(scene, holder, "PreviousTrack", sprite(SpriteKind::PreviousTrack),
                              anchor::center, {36, 36}, {-kSkipX, kRowY});
    Button& next = button(scene, holder, "NextTrack", sprite(SpriteKind::NextTrack), anchor::center, {36, 36},
                          {kSkipX, kRowY});
    for (Button* skip : {&previous, &next})
        touchArea(scene, skip->gameObject(), Vector2(kMinimumTouch));
    Slider& volume = bar(scene, holder, "MusicVolume", anchor::center, {kTrackLength, 8}, {0, kRowY}, kTrack,
                         Color(1, 1, 1, 0.85f));
    volume.draggable = true;
    touchArea(scene, volume.gameObject(), {kTrackLength + kMinimumTouch, kMinimumTouch});
    // The handle spans the track's height plus its own size: a round knob 26 across.
    Image& knob = image(scene, volume.gameObject(), "Handle", sprite(SpriteKind::JoystickKnob),
                        anchor::center, {26, 18});
    knob.raycastTarget = false;
    volume.handleRect = knob.gameObject().getComponent<UiRect>();
    volume.setValueWithoutNotify(0.8f);

    AudioSource& player = holder.addComponent<AudioSource>();
    player.group = AudioGroup::Music;
    player.volume = volume.value();
    MusicController& controller = holder.addComponent<MusicController>();
    controller.wiring.musicText = &name;
    controller.wiring.nextButton = &next.gameObject();
    controller.wiring.prevButton = &previous.gameObject();
    controller.wiring.musicVolumeSlider = &volume;
    for (int i = 0; i <= MusicController::kLastTrack; ++i) controller.tuning.audioClips.push_back("music/track" + std::to_string(i));
    volume.addValueChangedListener([&controller](float) { controller.SetMusicVolume(); });
}

namespace {

void startButton(Scene& scene, GameObject& canvas, GameObject& gameOver) {
    Button& start = flatButton(scene, canvas, "StartButton", anchor::center, {188, 188}, {0, -30}, kAccent);
    // The triangle sits a little right of centre, where the eye puts the middle of a play sign.
    buttonIcon(scene, start, "Icon", sprite(SpriteKind::Play), {104, 104}, {8, 0});
    plate(scene, start.gameObject(), "HintBack", anchor::bottom, {400, 52}, {0, -44});
    label(scene, start.gameObject(), "Hint", game::TextId::TapToStart, anchor::bottom, {380, 40}, {0, -44}, 28);
    // The title stands high enough to leave room for the game-over plate between it and the button.
    label(scene, start.gameObject(), "Title", "ORBITAL BLOOM", anchor::top, {700, 70}, {0, 151}, 54,
          Color(0.75f, 1, 0.85f, 1));
    PlayButton& play = start.gameObject().addComponent<PlayButton>();
    play.wiring.GameOver = &gameOver;
    start.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                                std::initializer_list<GamepadButton>{GamepadButton::Start});
}

GameObject& gameOverScreen(Scene& scene, GameObject& canvas) {
    GameObject& screen = element(scene, canvas, "GameOver", anchor::center, {520, 92}, {0, 122});
    plate(scene, screen, "Back", anchor::center, {520, 92}, {0, 0}, Color(0.14f, 0.02f, 0.05f, 0.92f));
    label(scene, screen, "Title", game::TextId::GameOver, anchor::center, {500, 80}, {0, 0}, 64, Color(1, 0.42f, 0.45f, 1));
    screen.setActive(false);
    return screen;
}

// One timer bar: its plate, icon and track show only while the power-up runs; the bar's own object
// stays active, so it registers at creation, before the pools make the pickups that look for it.
template <class Bar>
void powerUpBar(Scene& scene, GameObject& canvas, const char* name, SpriteKind icon, const char* sound, Color color,
                float offsetY) {
    // Plates as wide as the one of the lives above, icons under the heart, tracks under the life
    // bar and the seconds left under its figure.
    GameObject& holder = element(scene, canvas, name, anchor::topLeft, {160, 12}, {190, offsetY});
    GameObject& shown = element(scene, holder, "Icon", anchor::center, {160, 12});
    plate(scene, shown, "Back", anchor::center, {340, 46}, {-10, 0});
    image(scene, shown, "Picture", sprite(icon), anchor::center, {38, 38}, {-154, 0}).raycastTarget = false;
    image(scene, shown, "Track", sprite(SpriteKind::WhiteSquare), anchor::center, {160, 12}, {0, 0}, kTrack)
        .raycastTarget = false;
    BarFigure& seconds = figure(scene, shown, anchor::center, {122, 0});
    GameObject& area = fill(scene, holder, "Fill");
    Image& front = area.addComponent<Image>();
    front.sprite = sprite(SpriteKind::WhiteSquare);
    front.color = color;
    front.raycastTarget = false;
    Slider& slider = holder.addComponent<Slider>();
    slider.fillRect = area.getComponent<UiRect>();
    slider.setValueWithoutNotify(0);
    AudioSource& aud = holder.addComponent<AudioSource>();
    aud.clip = clip(sound);
    Bar& timer = holder.addComponent<Bar>();
    timer.wiring.icon = &shown;
    seconds.wiring.countdown = &timer;
}

// Under the lives and the life bar, one row per timed power-up.
void powerUpBars(Scene& scene, GameObject& canvas) {
    powerUpBar<SlowMotionSlider>(scene, canvas, "SlowMotionBar", SpriteKind::SlowMotionIcon, "powerup_slowmo",
                                 Color(0.45f, 0.7f, 1, 1), -92);
    powerUpBar<UnlimitedAmmoSlider>(scene, canvas, "UnlimitedAmmoBar", SpriteKind::AmmoIcon, "powerup_ammo",
                                    Color(1, 0.8f, 0.25f, 1), -142);
    powerUpBar<UnlimitedEnergySlider>(scene, canvas, "UnlimitedEnergyBar", SpriteKind::EnergyIcon, "powerup_energy",
                                      kLaserColor, -192);
}

using EnemyKind = game::Enemy::EnemyType;

struct PanelText {
    game::TextId title;
    game::TextId body;
    SpriteKind icon;
    Color tint;
    // An enemy kind's panel shows the kind itself, as it flies in, in place of an icon.
    std::optional<EnemyKind> enemy;
};

// In the order of the information flags: generic, runner, shielder, teleporter, exploder,
// barrel, ammunition, energy, bomb, slow motion.
const std::array<PanelText, 10> kPanels{{
    {TextId::PanelGenericTitle, TextId::PanelGenericBody, {}, Color::white(), EnemyKind::generic},
    {TextId::PanelRunnerTitle, TextId::PanelRunnerBody, {}, Color::white(), EnemyKind::runner},
    {TextId::PanelShielderTitle, TextId::PanelShielderBody, {}, Color::white(), EnemyKind::shielder},
    {TextId::PanelTeleporterTitle, TextId::PanelTeleporterBody, {}, Color::white(), EnemyKind::teleporter},
    {TextId::PanelExploderTitle, TextId::PanelExploderBody, {}, Color::white(), EnemyKind::exploder},
    {TextId::PanelBarrelTitle, TextId::PanelBarrelBody, SpriteKind::BarrelIcon, Color::white(), {}},
    {TextId::PanelAmmoTitle, TextId::PanelAmmoBody, SpriteKind::AmmoIcon, Color::white(), {}},
    {TextId::PanelEnergyTitle, TextId::PanelEnergyBody, SpriteKind::EnergyIcon, Color::white(), {}},
    {TextId::PanelBombTitle, TextId::PanelBombBody, SpriteKind::BombIcon, Color::white(), {}},
    {TextId::PanelSlowMotionTitle,
     TextId::PanelSlowMotionBody,
     SpriteKind::SlowMotionIcon,
     Color::white(),
     {}},
}};

void informationPanels(Scene& scene, GameObject& canvas) {
    // The panels wait above the top edge and slide down into view, to a place under the top bar
    // that leaves the ship on the left third in sight.
    GameObject& set = element(scene, canvas, "ObjectsInformation", anchor::top, {10, 10}, {0, 240});
    for (const PanelText& text : kPanels) {
        Image& panel = image(scene, set, game::Texts::get(text.title, Language::English), sprite(SpriteKind::Panel), anchor::center, {580, 200}, {0, 0},
                             kPanelColor);
        const Sprite* picture = text.enemy ? enemyPortrait(*text.enemy) : sprite(text.icon);
        image(scene, panel.gameObject(), "Icon", picture, anchor::center, {100, 100}, {-205, 0}, text.tint)
            .raycastTarget = false;
        label(scene, panel.gameObject(), "Title", text.title, anchor::center, {360, 44}, {35, 56}, 30,
              kAccent);
        label(scene, panel.gameObject(), "Body", text.body, anchor::center, {400, 96}, {55, -18},
              kSmallestText);
        // A round close button in the panel's corner, whose touch area stays inside the panel, clear
        // of the music controls beside it.
        Button& close = flatButton(scene, panel.gameObject(), "Close", anchor::topRight, {64, 64}, {-46, -46},
                                   Color(0.95f, 0.4f, 0.45f, 1));
        buttonIcon(scene, close, "Icon", sprite(SpriteKind::Close), {32, 32});
        close.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                                    std::initializer_list<GamepadButton>{GamepadButton::B});
        Positioned& slide = panel.gameObject().addComponent<Positioned>();
        slide.tuning.visiblePosition = {0, -425, 0};
        slide.tuning.frezeTimeAtVisible = true;
    }
    set.addComponent<ObjectsInformation>();
}

// A full-screen tint (damage, fade) that draws only while it tints anything.
Image& fullScreen(Scene& scene, GameObject& canvas, const char* name, Color color) {
    GameObject& area = fill(scene, canvas, name);
    Image& picture = area.addComponent<Image>();
    picture.sprite = sprite(SpriteKind::WhiteSquare);
    picture.color = color;
    picture.raycastTarget = false;
    area.addComponent<HideWhenClear>().target = &picture;
    return picture;
}

} // namespace

Hud buildHud(Scene& scene) {
    Hud hud;
    GameObject& root = canvas(scene, "Canvas");
    hud.canvas = &root;
    hud.lifeOverlay = &fullScreen(scene, root, "LifeOverlay", Color(1, 0, 0, 0));
    progressBar(scene, root);
    // The plate behind the lives and the life bar comes first, so it is drawn under both.
    Image& status = statusPlate(scene, root);
    hud.lifeBar = &lifeBar(scene, root);
    lives(scene, root, status);
    powerUpBars(scene, root);
    buildMusicControls(scene, root);
    // The player's size and hand for the controls apply to all three.
    auto& controls = root.addComponent<ControlLayout>();
    for (GameObject* control : {&joystick(scene, root), &laserButton(scene, root), &fireButton(scene, root)})
        controls.add(*control->getComponent<UiRect>());
    hud.gameOver = &gameOverScreen(scene, root);
    Image& fade = fullScreen(scene, root, "FadeImage", Color::black());
    fade.gameObject().setTag("overlayImage");
    fade.gameObject().addComponent<ImageOverlay>();
    // Over the fade: the start screen is read while the opening black clears, and the first panel
    // arrives meanwhile and slows time to a tenth, so the black would stay over its text for as
    // long as it is up.
    startButton(scene, root, *hud.gameOver);
    informationPanels(scene, root);
    // The settings and the menu button have a canvas of their own over this one, so that the panel
    // stays on top of an information panel and the button to the menu stays in reach in a pause.
    // The graphics switch turns the scene's post-processing object, made with the lights, on and off.
    GameObject& pause = settingsCanvas(scene);
    buildMenuButton(scene, pause);
    buildSettings(scene, pause, scene.find("PostProcessing"), static_cast<int>(GamepadButton::Back), true);
    return hud;
}

} // namespace ob::scenes

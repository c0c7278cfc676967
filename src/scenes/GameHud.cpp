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
#include "game/menus/PlayButton.h"
#include "game/panels/ImageOverlay.h"
#include "game/panels/ObjectsInformation.h"
#include "game/panels/Positioned.h"
#include "game/planet/Score.h"
#include "game/player/BulletShoot.h"
#include "game/player/ControlLayout.h"
#include "game/player/LaserArrayAnimation.h"
#include "game/player/PlayerHearts.h"
#include "game/player/ShootLaser.h"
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
    Text& number =
        label(scene, parent, "",
              {.name = "Figure", .at = at, .size = {72, 30}, .offset = offset, .fontSize = kSmallestText});
    BarFigure& shown = number.gameObject().addComponent<BarFigure>();
    shown.wiring.label = &number;
    return shown;
}

GameObject& joystick(Scene& scene, GameObject& canvas) {
    Image& base = image(scene, canvas,
                        {.name = "Joystick",
                         .sprite = sprite(SpriteKind::JoystickBase),
                         .at = anchor::bottomLeft,
                         .size = {250, 250},
                         .offset = {170, 165},
                         .color = Color(1, 1, 1, 0.85f)});
    Image& knob = drawnImage(scene, base.gameObject(),
                             {.name = "Knob",
                              .sprite = sprite(SpriteKind::JoystickKnob),
                              .at = anchor::center,
                              .size = {104, 104}});
    FixedJoystick& stick = base.gameObject().addComponent<FixedJoystick>();
    stick.knob = knob.gameObject().getComponent<UiRect>();
    // The knob stays inside the ring at full deflection instead of hanging over its edge.
    stick.knobRange = 0.5f;
    return base.gameObject();
}

GameObject& fireButton(Scene& scene, GameObject& canvas) {
    Button& face = flatHoldButton(scene, canvas,
                                  {.name = "FireButton",
                                   .at = anchor::bottomRight,
                                   .size = {184, 184},
                                   .offset = {-140, 140},
                                   .role = kAccent});
    buttonIcon(scene, face, {.name = "Icon", .icon = sprite(SpriteKind::FireIcon), .size = {104, 104}});
    // The magazine above the button, where the thumb on it does not hide it.
    plate(scene, face.gameObject(),
          {.name = "BulletGaugeBack", .at = anchor::top, .size = {236, 40}, .offset = {0, 34}});
    Image& gauge = drawnImage(scene, face.gameObject(),
                              {.name = "BulletGauge",
                               .sprite = sprite(SpriteKind::BulletGauge),
                               .at = anchor::top,
                               .size = {224, 28},
                               .offset = {0, 34}});
    gauge.fillMethod = Image::Horizontal;
    BulletShoot& fire = face.gameObject().addComponent<BulletShoot>();
    fire.wiring.bulletArray = &gauge;
    fire.wiring.reloadSound = clip("reload");
    face.gameObject().addComponent<AudioSource>();
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Space},
                                               std::initializer_list<GamepadButton>{GamepadButton::A});
    return face.gameObject();
}

GameObject& laserButton(Scene& scene, GameObject& canvas) {
    Button& face = flatHoldButton(scene, canvas,
                                  {.name = "LaserButton",
                                   .at = anchor::bottomRight,
                                   .size = {140, 140},
                                   .offset = {-350, 100},
                                   .role = kLaserColor});
    buttonIcon(scene, face, {.name = "Icon", .icon = sprite(SpriteKind::LaserIcon), .size = {84, 84}});
    // The energy above the button, as a gauge and a figure on one plate.
    plate(scene, face.gameObject(),
          {.name = "LaserGaugeBack", .at = anchor::top, .size = {264, 50}, .offset = {0, 30}});
    Image& gauge = drawnImage(scene, face.gameObject(),
                              {.name = "LaserGauge",
                               .sprite = SpriteArt::laserGaugeFrames().front().get(),
                               .at = anchor::top,
                               .size = {156, 39},
                               .offset = {-44, 30}});
    figure(scene, face.gameObject(), anchor::top, {84, 30}).wiring.gauge = &gauge;
    gauge.fillMethod = Image::Horizontal;
    auto& flipBook = gauge.gameObject().addComponent<LaserArrayAnimation>();
    for (const auto& frame : SpriteArt::laserGaugeFrames())
        flipBook.wiring.arrayAnimation.push_back(frame.get());
    ShootLaser& laser = face.gameObject().addComponent<ShootLaser>();
    laser.wiring.laserArray = &gauge;
    laser.wiring.audioSource = &face.gameObject().addComponent<AudioSource>();
    laser.wiring.reloadSound = clip("laser_recharge");
    face.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::L},
                                               std::initializer_list<GamepadButton>{GamepadButton::X});
    return face.gameObject();
}

// The top bar's three plates (lives and health, progress, music) fit side by side down to a 4:3
// window, whose canvas is about 1100 reference units wide.
void progressBar(Scene& scene, GameObject& canvas) {
    plate(scene, canvas, {.name = "ScoreBack", .at = anchor::top, .size = {380, 78}, .offset = {0, -43}});
    Text& title = label(scene, canvas, game::Texts::get(game::TextId::ProgressOfThePlanet, Language::English),
                        {.name = "Score",
                         .at = anchor::top,
                         .size = {364, 30},
                         .offset = {0, -23},
                         .fontSize = kSmallestText});
    // An outline around the track, so an empty bar still shows where it will fill.
    drawnImage(scene, title.gameObject(),
               {.name = "ProgressFrame",
                .sprite = sprite(SpriteKind::WhiteSquare),
                .at = anchor::bottom,
                .size = {284, 16},
                .offset = {-36, -18},
                .color = Color(0.6f, 0.9f, 0.65f, 0.6f)});
    Slider& progress = bar(scene, title.gameObject(),
                           {.name = "ProgressBar",
                            .at = anchor::bottom,
                            .size = {280, 12},
                            .offset = {-36, -18},
                            .background = kTrack,
                            .fill = Color(0.4f, 0.95f, 0.45f, 1)});
    progress.setValueWithoutNotify(0);
    figure(scene, title.gameObject(), anchor::bottom, {144, -18}).wiring.slider = &progress;
    title.gameObject().addComponent<Score>();
}

// The plate behind the lives, the life bar and its figure: the last life turns it red.
Image& statusPlate(Scene& scene, GameObject& canvas) {
    return plate(scene, canvas,
                 {.name = "StatusBack", .at = anchor::topLeft, .size = {340, 50}, .offset = {180, -36}});
}

Image& lifeBar(Scene& scene, GameObject& canvas) {
    const Sprite* white = sprite(SpriteKind::WhiteSquare);
    Image& back = drawnImage(scene, canvas,
                             {.name = "LifeBarBack",
                              .sprite = white,
                              .at = anchor::topLeft,
                              .size = {160, 18},
                              .offset = {190, -36},
                              .color = kTrack});
    Image& pulse = drawnImage(scene, back.gameObject(),
                              {.name = "LifeBar",
                               .sprite = white,
                               .at = anchor::center,
                               .size = {156, 14},
                               .color = Color(1, 0.3f, 0.38f, 1)});
    pulse.fillMethod = Image::Horizontal;
    figure(scene, canvas, anchor::topLeft, {312, -36}).wiring.gauge = &pulse;
    return pulse;
}

void lives(Scene& scene, GameObject& canvas, Image& status) {
    GameObject& holder =
        element(scene, canvas,
                {.name = "PlayerHearths", .at = anchor::topLeft, .size = {40, 40}, .offset = {36, -36}});
    Image& heart = drawnImage(
        scene, holder,
        {.name = "HeartIcon", .sprite = sprite(SpriteKind::Heart), .at = anchor::center, .size = {34, 34}});
    Text& count = label(
        scene, canvas, "x3",
        {.name = "LivesLabel", .at = anchor::topLeft, .size = {48, 34}, .offset = {80, -36}, .fontSize = 24});
    PlayerHearts& hearts = holder.addComponent<PlayerHearts>();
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
    GameObject& announcement = element(
        scene, canvas, {.name = "LifeLost", .at = anchor::center, .size = {360, 240}, .offset = {0, 40}});
    plate(scene, announcement,
          {.name = "Back",
           .at = anchor::center,
           .size = {360, 240},
           .color = Color(0.1f, 0.02f, 0.05f, 0.88f)});
    drawnImage(scene, announcement,
               {.name = "Heart",
                .sprite = sprite(SpriteKind::BrokenHeart),
                .at = anchor::center,
                .size = {150, 150},
                .offset = {0, 24}});
    label(scene, announcement, game::TextId::LifeLost,
          {.name = "Caption",
           .at = anchor::center,
           .size = {340, 40},
           .offset = {0, -82},
           .fontSize = 30,
           .color = Color(1, 0.75f, 0.78f, 1)});
    announcement.setActive(false);
    hearts.wiring.children.push_back(&announcement);
}

// The music's volume between the skip buttons, a track `length` long at `y`.
Slider& musicVolume(Scene& scene, GameObject& holder, float length, float y) {
    Slider& volume = bar(scene, holder,
                         {.name = "MusicVolume",
                          .at = anchor::center,
                          .size = {length, 8},
                          .offset = {0, y},
                          .background = kTrack,
                          .fill = Color(1, 1, 1, 0.85f)});
    volume.draggable = true;
    touchArea(scene, volume.gameObject(), {length + kMinimumTouch, kMinimumTouch});
    // The handle spans the track's height plus its own size: a round knob 26 across.
    Image& knob = drawnImage(scene, volume.gameObject(),
                             {.name = "Handle",
                              .sprite = sprite(SpriteKind::JoystickKnob),
                              .at = anchor::center,
                              .size = {26, 18}});
    volume.handleRect = knob.gameObject().getComponent<UiRect>();
    volume.setValueWithoutNotify(0.8f);
    return volume;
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
    GameObject& holder =
        element(scene, canvas,
                {.name = "Music", .at = anchor::topRight, .size = kSize, .offset = {-kSize.x / 2 - 10, -45}});
    plate(scene, holder, {.name = "Back", .at = anchor::center, .size = kSize});
    Text& name = label(scene, holder, "",
                       {.name = "MusicLabel",
                        .at = anchor::center,
                        .size = {kSize.x - 20, 30},
                        .offset = {0, 23},
                        .fontSize = kSmallestText});
    Button& previous = button(scene, holder,
                              {.name = "PreviousTrack",
                               .sprite = sprite(SpriteKind::PreviousTrack),
                               .at = anchor::center,
                               .size = {36, 36},
                               .offset = {-kSkipX, kRowY}});
    Button& next = button(scene, holder,
                          {.name = "NextTrack",
                           .sprite = sprite(SpriteKind::NextTrack),
                           .at = anchor::center,
                           .size = {36, 36},
                           .offset = {kSkipX, kRowY}});
    for (Button* skip : {&previous, &next})
        touchArea(scene, skip->gameObject(), Vector2(kMinimumTouch));
    Slider& volume = musicVolume(scene, holder, kSize.x - 3 * kMinimumTouch, kRowY);

    AudioSource& player = holder.addComponent<AudioSource>();
    player.group = AudioGroup::Music;
    player.volume = volume.value();
    MusicController& controller = holder.addComponent<MusicController>();
    controller.wiring.musicText = &name;
    controller.wiring.nextButton = &next.gameObject();
    controller.wiring.previousButton = &previous.gameObject();
    controller.wiring.musicVolumeSlider = &volume;
    for (int i = 0; i <= MusicController::kLastTrack; ++i)
        controller.tuning.audioClips.push_back("music/track" + std::to_string(i));
    volume.addValueChangedListener([&controller](float) { controller.setMusicVolume(); });
}

namespace {

void startButton(Scene& scene, GameObject& canvas, GameObject& gameOver) {
    Button& start = flatButton(scene, canvas,
                               {.name = "StartButton",
                                .at = anchor::center,
                                .size = {188, 188},
                                .offset = {0, -30},
                                .role = kAccent});
    // The triangle sits a little right of centre, where the eye puts the middle of a play sign.
    buttonIcon(scene, start,
               {.name = "Icon", .icon = sprite(SpriteKind::Play), .size = {104, 104}, .offset = {8, 0}});
    plate(scene, start.gameObject(),
          {.name = "HintBack", .at = anchor::bottom, .size = {400, 52}, .offset = {0, -44}});
    label(scene, start.gameObject(), game::TextId::tapToStart,
          {.name = "Hint", .at = anchor::bottom, .size = {380, 40}, .offset = {0, -44}, .fontSize = 28});
    // The title stands high enough to leave room for the game-over plate between it and the button.
    label(scene, start.gameObject(), "ORBITAL BLOOM",
          {.name = "Title",
           .at = anchor::top,
           .size = {700, 70},
           .offset = {0, 151},
           .fontSize = 54,
           .color = Color(0.75f, 1, 0.85f, 1)});
    PlayButton& play = start.gameObject().addComponent<PlayButton>();
    play.wiring.gameOverPanel = &gameOver;
    start.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                                std::initializer_list<GamepadButton>{GamepadButton::Start});
}

GameObject& gameOverScreen(Scene& scene, GameObject& canvas) {
    GameObject& screen = element(
        scene, canvas, {.name = "GameOver", .at = anchor::center, .size = {520, 92}, .offset = {0, 122}});
    plate(scene, screen,
          {.name = "Back",
           .at = anchor::center,
           .size = {520, 92},
           .color = Color(0.14f, 0.02f, 0.05f, 0.92f)});
    label(scene, screen, game::TextId::GameOver,
          {.name = "Title",
           .at = anchor::center,
           .size = {500, 80},
           .fontSize = 64,
           .color = Color(1, 0.42f, 0.45f, 1)});
    screen.setActive(false);
    return screen;
}

// One timer bar: its plate, icon and track show only while the power-up runs; the bar's own object
// stays active, so it registers at creation, before the pools make the pickups that look for it.
template <class Bar>
void powerUpBar(Scene& scene, GameObject& canvas, const char* name, SpriteKind icon, const char* sound,
                Color color, float offsetY) {
    // Plates as wide as the one of the lives above, icons under the heart, tracks under the life
    // bar and the seconds left under its figure.
    GameObject& holder = element(
        scene, canvas, {.name = name, .at = anchor::topLeft, .size = {160, 12}, .offset = {190, offsetY}});
    GameObject& shown = element(scene, holder, {.name = "Icon", .at = anchor::center, .size = {160, 12}});
    plate(scene, shown, {.name = "Back", .at = anchor::center, .size = {340, 46}, .offset = {-10, 0}});
    drawnImage(scene, shown,
               {.name = "Picture",
                .sprite = sprite(icon),
                .at = anchor::center,
                .size = {38, 38},
                .offset = {-154, 0}});
    drawnImage(scene, shown,
               {.name = "Track",
                .sprite = sprite(SpriteKind::WhiteSquare),
                .at = anchor::center,
                .size = {160, 12},
                .color = kTrack});
    BarFigure& seconds = figure(scene, shown, anchor::center, {122, 0});
    Image& front = tint(scene, holder, "Fill", color);
    Slider& slider = holder.addComponent<Slider>();
    slider.fillRect = front.gameObject().getComponent<UiRect>();
    slider.setValueWithoutNotify(0);
    AudioSource& audioSource = holder.addComponent<AudioSource>();
    audioSource.clip = clip(sound);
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
    powerUpBar<UnlimitedEnergySlider>(scene, canvas, "UnlimitedEnergyBar", SpriteKind::EnergyIcon,
                                      "powerup_energy", kLaserColor, -192);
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

// One kind's panel: its picture, title and text, a close button, and the slide that brings it in.
void informationPanel(Scene& scene, GameObject& set, const PanelText& text) {
    Image& panel = image(scene, set,
                         {.name = game::Texts::get(text.title, Language::English),
                          .sprite = sprite(SpriteKind::Panel),
                          .at = anchor::center,
                          .size = {580, 200},
                          .color = kPanelColor});
    const Sprite* picture = text.enemy ? enemyPortrait(*text.enemy) : sprite(text.icon);
    drawnImage(scene, panel.gameObject(),
               {.name = "Icon",
                .sprite = picture,
                .at = anchor::center,
                .size = {100, 100},
                .offset = {-205, 0},
                .color = text.tint});
    label(scene, panel.gameObject(), text.title,
          {.name = "Title",
           .at = anchor::center,
           .size = {360, 44},
           .offset = {35, 56},
           .fontSize = 30,
           .color = kAccent});
    label(scene, panel.gameObject(), text.body,
          {.name = "Body",
           .at = anchor::center,
           .size = {400, 96},
           .offset = {55, -18},
           .fontSize = kSmallestText});
    // A round close button in the panel's corner, whose touch area stays inside the panel, clear
    // of the music controls beside it.
    Button& close = flatButton(scene, panel.gameObject(),
                               {.name = "Close",
                                .at = anchor::topRight,
                                .size = {64, 64},
                                .offset = {-46, -46},
                                .role = Color(0.95f, 0.4f, 0.45f, 1)});
    buttonIcon(scene, close, {.name = "Icon", .icon = sprite(SpriteKind::Close), .size = {32, 32}});
    close.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Enter},
                                                std::initializer_list<GamepadButton>{GamepadButton::B});
    Positioned& slide = panel.gameObject().addComponent<Positioned>();
    slide.tuning.visiblePosition = {0, -425, 0};
    slide.tuning.freezeTimeWhenVisible = true;
}

void informationPanels(Scene& scene, GameObject& canvas) {
    // The panels wait above the top edge and slide down into view, to a place under the top bar
    // that leaves the ship on the left third in sight.
    GameObject& set =
        element(scene, canvas,
                {.name = "ObjectsInformation", .at = anchor::top, .size = {10, 10}, .offset = {0, 240}});
    for (const PanelText& text : kPanels)
        informationPanel(scene, set, text);
    set.addComponent<ObjectsInformation>();
}

// A full-screen tint (damage, fade) that draws only while it tints anything.
Image& fullScreen(Scene& scene, GameObject& canvas, const char* name, Color color) {
    Image& shown = tint(scene, canvas, name, color);
    shown.gameObject().addComponent<HideWhenClear>().target = &shown;
    return shown;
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

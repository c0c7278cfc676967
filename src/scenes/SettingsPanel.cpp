#include "scenes/SettingsPanel.h"

#include "art/SpriteArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiRect.h"
#include "game/menus/GoToMainMenu.h"
#include "game/menus/ProgressButtons.h"
#include "game/menus/SavedChoice.h"
#include "game/menus/Settings.h"
#include "game/menus/SettingsScreen.h"
#include "game/panels/Positioned.h"
#include "game/saved/SavedKeys.h"
#include "game/services/MobileNotificationManager.h"
#include "game/text/LanguageChoice.h"
#include "game/text/Texts.h"
#include "scenes/FitToScreen.h"
#include "scenes/SceneAssets.h"
#include "scenes/UiKit.h"

#include <array>
#include <string>

namespace ob::scenes {

using art::SpriteKind;

namespace {

const Color kLight{0.86f, 0.9f, 0.97f, 1};
// Opaque: nothing of the scene shows through the panel's words.
const Color kPanelColor{0.08f, 0.12f, 0.2f, 1};
const Color kRowColor{0.13f, 0.18f, 0.27f, 1};
// The tabs not chosen: hollow, a dark face in a light rim.
const Color kTabColor{0.17f, 0.23f, 0.34f, 1};
const Color kBackdrop{0.01f, 0.02f, 0.05f, 0.6f};
// A switch that is off: a dark track in a light rim, the knob light on the left.
const Color kTrackOff{0.03f, 0.05f, 0.1f, 1};
const Color kRim{0.62f, 0.68f, 0.78f, 1};
const Color kKnobOff{0.8f, 0.84f, 0.92f, 1};

// Over the game's interface and its hint panels, under a sponsor card.
constexpr int kSortOrder = 10;
// Whole on a 20:9 phone, whose screen is 644 reference units high, with FitToScreen's margins.
constexpr Vector2 kPanelSize{1040, 600};
// The strip along the right edge where the settings button and the menu button stay in reach.
constexpr float kClearOfRight = 236;
// The panel drops into place from this far above.
constexpr float kDrop = 40;
// The side column (title, the closing button, tabs) and the page beside it.
constexpr float kSideX = -355;
constexpr float kSideWidth = 290;
constexpr float kPageX = 170;
constexpr Vector2 kPageSize{660, 580};
constexpr float kRowStep = kMinimumTouch + 6;
// Captions and controls keep this far from a row's ends.
constexpr float kMargin = 28;
constexpr float kCaptionSize = 26;
constexpr Vector2 kTrackSize{140, 60};
constexpr float kKnobSize = 48;
constexpr float kSliderWidth = 186;
constexpr float kValueWidth = 90;
constexpr Vector2 kChoiceSize{240, 60};

// The x of a control of this width against a row's right end.
constexpr float rightEnd(float width) {
    return kPageSize.x / 2 - kMargin - width / 2;
}

// One widget on the keys' way through the panel.
Navigation::Item keyStop(GameObject& widget) {
    return {&widget, {}};
}

// An element that spans its parent between two anchors (a side, a middle line).
Image& spanning(Scene& scene, GameObject& parent, std::string_view name, Vector2 low, Vector2 high,
                Vector2 size, Color color) {
    Image& bar = drawnImage(scene, parent,
                            {.name = name,
                             .sprite = sprite(SpriteKind::WhiteSquare),
                             .at = anchor::center,
                             .size = size,
                             .color = color});
    if (auto* rect = bar.gameObject().getComponent<UiRect>()) {
        rect->anchorMin = low;
        rect->anchorMax = high;
        rect->setAnchoredPosition({0, 0});
    }
    return bar;
}

// An element that takes presses over its rectangle without drawing anything: a widget's area, as
// large as a thumb needs whatever the widget draws.
GameObject& pressArea(Scene& scene, GameObject& parent, std::string_view name, Vector2 size, Vector2 offset) {
    GameObject& area =
        element(scene, parent, {.name = name, .at = anchor::center, .size = size, .offset = offset});
    area.addComponent<TouchArea>();
    return area;
}

// A capsule of the button family, drawn only: presses go to the widget it belongs to.
Image& capsule(Scene& scene, GameObject& parent, std::string_view name, Vector2 size, Vector2 offset,
               Color color) {
    Image& face = drawnImage(scene, parent,
                             {.name = name,
                              .sprite = family::face(size),
                              .at = anchor::center,
                              .size = size,
                              .offset = offset,
                              .color = color});
    return face;
}
Image& capsuleRim(Scene& scene, GameObject& parent, Vector2 size, Vector2 offset, Color color) {
    Image& rim = drawnImage(scene, parent,
                            {.name = "Rim",
                             .sprite = family::rim(size),
                             .at = anchor::center,
                             .size = size,
                             .offset = offset,
                             .color = color});
    return rim;
}

// A button of the family drawn on a part of a wider touch area (a whole row, a thumb's height).
Button& familyButtonOn(Scene& scene, GameObject& area, Vector2 face, Vector2 offset, Color role) {
    Button& press = area.addComponent<Button>();
    press.targetGraphic = &capsule(scene, area, "Face", face, offset, role);
    press.rimGraphic = &capsuleRim(scene, area, face, offset, role);
    press.look = family::look(role);
    clickOnPress(scene, press);
    return press;
}

// The click of the interface when a switch or a choice changes.
void clickOnChange(Scene& scene, Toggle& toggle) {
    if (AudioSource* click = clickSource(scene))
        toggle.addValueChangedListener([click](bool) { click->playOneShot(click->clip); });
}

} // namespace

SettingsRows::SettingsRows(Scene& scene, GameObject& page, Navigation::Column& keys)
    : scene_(scene), page_(page), keys_(keys), nextY_(kPageSize.y / 2 - kMinimumTouch / 2) {}

GameObject& SettingsRows::row(std::string_view name, const Caption& text, float captionWidth,
                              Text** caption) {
    Image& line = image(scene_, page_,
                        {.name = name,
                         .sprite = sprite(SpriteKind::Panel),
                         .at = anchor::center,
                         .size = {kPageSize.x, kMinimumTouch},
                         .offset = {0, nextY_},
                         .color = kRowColor});
    nextY_ -= kRowStep;
    const Vector2 size{captionWidth, 44};
    const Vector2 at{-kPageSize.x / 2 + kMargin + captionWidth / 2, 0};
    Text& words = text.id ? label(scene_, line.gameObject(), *text.id,
                                  {.name = "Caption",
                                   .at = anchor::center,
                                   .size = size,
                                   .offset = at,
                                   .fontSize = kCaptionSize})
                          : label(scene_, line.gameObject(), text.fixed,
                                  {.name = "Caption",
                                   .at = anchor::center,
                                   .size = size,
                                   .offset = at,
                                   .fontSize = kCaptionSize});
    words.alignment = TextAlignment::MiddleLeft;
    if (caption) *caption = &words;
    return line.gameObject();
}

Toggle& SettingsRows::toggle(std::string_view name, Caption text, bool on, Text** caption) {
    GameObject& line = row(name, text, kPageSize.x - 2 * kMargin - kTrackSize.x - 20, caption);
    GameObject& area = pressArea(scene_, line, "Switch", {kPageSize.x, kMinimumTouch}, {0, 0});
    const Vector2 at{rightEnd(kTrackSize.x), 0};
    Image& track = capsule(scene_, area, "Track", kTrackSize, at, kTrackOff);
    Image& rim = capsuleRim(scene_, area, kTrackSize, at, kRim);
    // The word of each state on the side the knob has left.
    const float knobTravel = kTrackSize.x / 2 - 6 - kKnobSize / 2;
    const Vector2 wordSize{kTrackSize.x - kKnobSize - 18, 40};
    Text& onWord = label(scene_, track.gameObject(), game::TextId::SwitchOn,
                         {.name = "On",
                          .at = anchor::center,
                          .size = wordSize,
                          .offset = {-kKnobSize / 2 - 3, 0},
                          .fontSize = 22,
                          .color = family::kInk});
    Text& offWord = label(scene_, track.gameObject(), game::TextId::SwitchOff,
                          {.name = "Off",
                           .at = anchor::center,
                           .size = wordSize,
                           .offset = {kKnobSize / 2 + 3, 0},
                           .fontSize = 22,
                           .color = kLight});
    Image& knob = capsule(scene_, track.gameObject(), "Knob", {kKnobSize, kKnobSize}, {0, 0}, kKnobOff);

    Toggle& toggle = area.addComponent<Toggle>();
    toggle.graphic = &onWord;
    toggle.offGraphic = &offWord;
    toggle.paints = {{&track, family::kPrimary, kTrackOff},
                     {&rim, family::kPrimary, kRim},
                     {&knob, family::kInk, kKnobOff}};
    toggle.knob = knob.gameObject().getComponent<UiRect>();
    toggle.knobTravel = knobTravel;
    toggle.setIsOnWithoutNotify(on);
    clickOnChange(scene_, toggle);
    keys_.push_back({keyStop(area)});
    return toggle;
}

Slider& SettingsRows::slider(std::string_view name, Caption text, float value) {
    // The handle overhangs the track's ends by half its width: room for it before the value.
    constexpr float gap = 30;
    GameObject& line =
        row(name, text, kPageSize.x - 2 * kMargin - kSliderWidth - kValueWidth - gap - 20, nullptr);
    const float x = rightEnd(kValueWidth) - kValueWidth / 2 - gap - kSliderWidth / 2;
    GameObject& area = pressArea(scene_, line, "Bar", {kSliderWidth, kMinimumTouch}, {x, 0});
    capsule(scene_, area, "Track", {kSliderWidth, 16}, {0, 0}, kTrackOff);
    capsuleRim(scene_, area, {kSliderWidth, 16}, {0, 0}, kRim);
    // The fill spans the area's height from the start to the value; its bar is the track's.
    GameObject& filled = fill(scene_, area, "Fill");
    spanning(scene_, filled, "FillBar", {0, 0.5f}, {1, 0.5f}, {0, 10}, family::kPrimary);
    GameObject& handle =
        element(scene_, area, {.name = "Handle", .at = anchor::center, .size = {40, 40 - kMinimumTouch}});
    capsule(scene_, handle, "Knob", {40, 40}, {0, 0}, Color::white());

    Slider& slider = area.addComponent<Slider>();
    slider.draggable = true;
    slider.fillRect = filled.getComponent<UiRect>();
    slider.handleRect = handle.getComponent<UiRect>();
    slider.setValueWithoutNotify(value);
    Text& shown = label(scene_, line, game::SavedChoice::percent(value),
                        {.name = "Value",
                         .at = anchor::center,
                         .size = {kValueWidth, 40},
                         .offset = {rightEnd(kValueWidth), 0},
                         .fontSize = 24,
                         .color = kLight});
    shown.alignment = TextAlignment::MiddleRight;
    slider.addValueChangedListener([&shown](float now) { shown.setText(game::SavedChoice::percent(now)); });
    keys_.push_back({keyStop(area)});
    return slider;
}

Button& SettingsRows::choice(std::string_view name, Caption text, std::string_view shown, Text** value) {
    GameObject& line = row(name, text, kPageSize.x - 2 * kMargin - kChoiceSize.x - 20, nullptr);
    GameObject& area = pressArea(scene_, line, "Choice", {kPageSize.x, kMinimumTouch}, {0, 0});
    const Vector2 at{rightEnd(kChoiceSize.x), 0};
    Button& press = familyButtonOn(scene_, area, kChoiceSize, at, family::kSecondary);
    Text& words = label(scene_, area, shown,
                        {.name = "Value",
                         .at = anchor::center,
                         .size = kChoiceSize - Vector2(24, 12),
                         .offset = at,
                         .fontSize = kCaptionSize,
                         .color = family::kInk});
    press.contentGraphics.push_back(&words);
    if (value) *value = &words;
    keys_.push_back({keyStop(area)});
    return press;
}

std::pair<Button*, Button*> SettingsRows::pair(std::string_view leftName, game::TextId left,
                                               std::string_view rightName, game::TextId right) {
    GameObject& line = element(scene_, page_,
                               {.name = "ButtonPair",
                                .at = anchor::center,
                                .size = {kPageSize.x, kMinimumTouch},
                                .offset = {0, nextY_}});
    nextY_ -= kRowStep;
    // As wide as the rows' plates look, whose sprite leaves a margin inside its rectangle.
    const Vector2 size{(kPageSize.x - 32) / 2, 72};
    Button& first = flatButton(scene_, line,
                               {.name = leftName,
                                .at = anchor::center,
                                .size = size,
                                .offset = {-size.x / 2 - 6, 0},
                                .role = family::kSecondary});
    buttonLabel(scene_, first, left, {.size = size - Vector2(24, 16), .fontSize = 24});
    Button& second = flatButton(scene_, line,
                                {.name = rightName,
                                 .at = anchor::center,
                                 .size = size,
                                 .offset = {size.x / 2 + 6, 0},
                                 .role = family::kSecondary});
    buttonLabel(scene_, second, right, {.size = size - Vector2(24, 16), .fontSize = 24});
    keys_.push_back({keyStop(first.gameObject()), keyStop(second.gameObject())});
    return {&first, &second};
}

Text& SettingsRows::note(std::string_view name) {
    // Two lines fit between the last row and the page's edge (a file's name is long).
    return label(scene_, page_, std::string_view{},
                 {.name = name,
                  .at = anchor::center,
                  .size = {kPageSize.x - 40, 56},
                  .offset = {0, nextY_ + kRowStep - kMinimumTouch / 2 - 34},
                  .fontSize = 20,
                  .color = kLight});
}

GameObject& settingsCanvas(Scene& scene) {
    GameObject& root = scene.createObject("SettingsCanvas");
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    // Under everything of this canvas: the scene behind the open panel, dimmed and out of reach.
    Image& dim = fill(scene, root, "Backdrop").addComponent<Image>();
    dim.sprite = sprite(SpriteKind::WhiteSquare);
    dim.color = kBackdrop;
    dim.gameObject().setActive(false);
    return root;
}

namespace {

// The settings of each page, in the order of the tabs.
constexpr std::array kSceneScales{0.f, 1.f, 0.75f, 0.5f};
constexpr std::array kFrameRateCaps{0, 30};

void displayPage(Scene& scene, GameObject& page, Navigation::Column& keys, game::Settings& settings) {
    using game::SavedChoice;
    SettingsRows rows(scene, page, keys);
    settings.wiring.graphicsToggle =
        &rows.toggle("Graphics", game::Settings::graphicsCaption(true), true, &settings.wiring.graphicsText);
    settings.wiring.graphicsToggle->addValueChangedListener(
        [&settings](bool) { settings.togglePostProcess(); });
    SavedChoice::bind(rows.toggle("ReduceEffects", game::TextId::ReduceEffects, false),
                      game::keys::reduceEffects);
    settings.wiring.screenShakeToggle = &rows.toggle("ScreenShake", game::TextId::ScreenShake, true);
    Text* scale = nullptr;
    Button& scales = rows.choice("Resolution", game::TextId::Resolution, "", &scale);
    SavedChoice::bind(scales, *scale, game::keys::renderScale, kSceneScales, [](float share) {
        return share > 0 ? SavedChoice::percent(share)
                         : std::string(game::Texts::get(game::TextId::ResolutionAutomatic));
    });
    Text* rate = nullptr;
    Button& rates = rows.choice("FrameRate", game::TextId::FrameRate, "", &rate);
    SavedChoice::bind(rates, *rate, game::keys::frameRateCap, kFrameRateCaps, [](float cap) {
        return cap > 0 ? std::to_string(static_cast<int>(cap))
                       : std::string(game::Texts::get(game::TextId::FrameRateFull));
    });
}

void soundPage(Scene& scene, GameObject& page, Navigation::Column& keys, game::Settings& settings) {
    SettingsRows rows(scene, page, keys);
    settings.wiring.effectsVolumeSlider =
        &rows.slider("EffectsVolume", game::TextId::SoundEffects, game::load(game::keys::effectsVolume));
    game::SavedChoice::bind(
        rows.slider("MusicVolume", game::TextId::MusicVolume, game::load(game::keys::musicVolume)),
        game::keys::musicVolume);
}

constexpr std::array kControlSizes{0.85f, 1.f, 1.2f, 1.4f};

void controlsPage(Scene& scene, GameObject& page, Navigation::Column& keys) {
    using game::SavedChoice;
    SettingsRows rows(scene, page, keys);
    Text* size = nullptr;
    Button& sizes = rows.choice("ControlSize", game::TextId::ControlSize, "", &size);
    SavedChoice::bind(sizes, *size, game::keys::controlSize, kControlSizes);
    SavedChoice::bind(rows.toggle("LeftHanded", game::TextId::LeftHanded, false), game::keys::leftHanded);
    SavedChoice::bind(rows.toggle("Vibration", game::TextId::Vibration, true), game::keys::vibration);
}

void generalPage(Scene& scene, GameObject& page, Navigation::Column& keys, game::Settings& settings,
                 GameObject& panel) {
    SettingsRows rows(scene, page, keys);
    rows.choice("Language", game::TextId::LanguageRow,
                game::LanguageChoice::label(game::LanguageChoice::stored()), &settings.wiring.languageText)
        .addClickListener([&settings] { settings.chooseNextLanguage(); });
    using game::MobileNotificationManager;
    rows.toggle("Reminders", game::TextId::Reminders, MobileNotificationManager::remindersEnabled())
        .addValueChangedListener([](bool on) { MobileNotificationManager::setRemindersEnabled(on); });
    auto& progress = panel.addComponent<game::ProgressButtons>();
    const auto [exportButton, importButton] = rows.pair("ExportProgress", game::TextId::ExportProgress,
                                                        "ImportProgress", game::TextId::ImportProgress);
    exportButton->addClickListener([&progress] { progress.exportProgress(); });
    importButton->addClickListener([&progress] { progress.importProgress(); });
    progress.wiring.status = &rows.note("ProgressStatus");
}

// A thin frame in the accent colour that the keys' highlight moves around.
UiRect& highlightFrame(Scene& scene, GameObject& panel) {
    GameObject& frame =
        element(scene, panel, {.name = "Highlight", .at = anchor::center, .size = {100, 100}});
    constexpr float width = 4;
    const struct {
        Vector2 low, high, size;
    } sides[] = {{{0, 1}, {1, 1}, {0, width}},
                 {{0, 0}, {1, 0}, {0, width}},
                 {{0, 0}, {0, 1}, {width, 0}},
                 {{1, 0}, {1, 1}, {width, 0}}};
    for (const auto& side : sides)
        spanning(scene, frame, "Side", side.low, side.high, side.size, family::kPrimary);
    frame.setActive(false);
    return *frame.getComponent<UiRect>();
}

// A tab not chosen: a dark face in a light rim, its name light; pressed, it lights up.
ButtonLook otherTabLook() {
    ButtonLook look = family::look(family::kSecondary);
    look.normal = {kTabColor, kRim, kLight};
    return look;
}

// The panel's title, and under it the button that closes the panel.
Button& titleAndResume(Scene& scene, GameObject& panel, game::Settings& settings, bool pausesGame) {
    label(scene, panel, pausesGame ? game::TextId::Paused : game::TextId::SettingsTitle,
          {.name = "Title",
           .at = anchor::center,
           .size = {kSideWidth, 64},
           .offset = {kSideX, 250},
           .fontSize = 40,
           .color = family::kPrimary});
    Button& resume = flatButton(scene, panel,
                                {.name = "Resume",
                                 .at = anchor::center,
                                 .size = {kSideWidth, 96},
                                 .offset = {kSideX, 162},
                                 .role = family::kPrimary});
    buttonLabel(scene, resume, pausesGame ? game::TextId::Resume : game::TextId::SettingsDone,
                {.size = {kSideWidth - 40, 60}, .fontSize = 34});
    resume.addClickListener([&settings] { settings.togglePositioned(); });
    return resume;
}

// The title, the button that closes the panel and the tabs, down the panel's left side; the
// tabs' pages beside them.
void sideAndPages(Scene& scene, GameObject& panel, game::Settings& settings, bool pausesGame) {
    Button& resume = titleAndResume(scene, panel, settings, pausesGame);
    auto& screen = panel.addComponent<game::SettingsScreen>();
    auto& keys = panel.addComponent<Navigation>();
    keys.columns.resize(2);
    keys.columns[0].push_back({keyStop(resume.gameObject())});
    constexpr game::TextId kTabs[] = {game::TextId::PageDisplay, game::TextId::PageSound,
                                      game::TextId::PageControls, game::TextId::PageGeneral};
    constexpr std::string_view kTabNames[] = {"Display", "Sound", "Controls", "General"};
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const Vector2 at{kSideX, 56 - kRowStep * static_cast<float>(i)};
        Button& tab = flatButton(scene, panel,
                                 {.name = std::string(kTabNames[i]) + "Tab",
                                  .at = anchor::center,
                                  .size = {kSideWidth, kMinimumTouch},
                                  .offset = at,
                                  .role = family::kSecondary});
        buttonLabel(scene, tab, kTabs[i], {.size = {kSideWidth - 40, 44}, .fontSize = kCaptionSize});
        GameObject& page = element(scene, panel,
                                   {.name = std::string(kTabNames[i]) + "Page",
                                    .at = anchor::center,
                                    .size = kPageSize,
                                    .offset = {kPageX, 0}});
        screen.wiring.tabs.push_back({&page, &tab});
        tab.addClickListener([&screen, i] { screen.showPage(i); });
        keys.columns[0].push_back({{&tab.gameObject(), [&screen, i] { screen.showPage(i); }}});
    }
    Navigation::Column& rows = keys.columns[1];
    displayPage(scene, *screen.wiring.tabs[0].page, rows, settings);
    soundPage(scene, *screen.wiring.tabs[1].page, rows, settings);
    controlsPage(scene, *screen.wiring.tabs[2].page, rows);
    generalPage(scene, *screen.wiring.tabs[3].page, rows, settings, panel);
    keys.highlight = &highlightFrame(scene, panel);

    screen.wiring.settings = &settings;
    screen.tuning.chosenLook = family::look(family::kSecondary);
    screen.tuning.otherLook = otherTabLook();
    screen.showPage(0);
}

} // namespace

game::Settings& buildSettings(Scene& scene, GameObject& canvas, GameObject* postProcess, int padButton,
                              bool pausesGame) {
    // Under the music controls, clear of their touch areas.
    Button& open = flatButton(scene, canvas,
                              {.name = "SettingsButton",
                               .at = anchor::topRight,
                               .size = {70, 70},
                               .offset = {-58, -158},
                               .role = family::kSecondary});
    buttonIcon(scene, open, {.name = "Icon", .icon = sprite(SpriteKind::Settings), .size = {44, 44}});
    open.gameObject().addComponent<KeyBinding>(
        std::initializer_list<Key>{Key::Escape},
        std::initializer_list<GamepadButton>{static_cast<GamepadButton>(padButton)});

    // The panel hangs below the button in the hierarchy, but sits in the middle of the screen,
    // scaled down when the screen is too small for it; it drops into place from a little above.
    GameObject& middle =
        element(scene, open.gameObject(), {.name = "Middle", .at = anchor::center, .size = kPanelSize});
    FitToScreen& placing = middle.addComponent<FitToScreen>();
    // Fitted at rest: while it drops in, the top may pass the screen's edge for a moment. It keeps
    // clear of the buttons at the top right, the way back to the menu among them.
    placing.size = kPanelSize;
    placing.offset = {0, kDrop};
    placing.clearOfRight = kClearOfRight;
    Image& panel = image(scene, middle,
                         {.name = "SettingsPanel",
                          .sprite = sprite(SpriteKind::Panel),
                          .at = anchor::center,
                          .size = kPanelSize,
                          .color = kPanelColor});
    game::Positioned& slide = panel.gameObject().addComponent<game::Positioned>();
    slide.tuning.visiblePosition = {0, -kDrop, 0};

    game::Settings& settings = open.gameObject().addComponent<game::Settings>();
    settings.wiring.postProcess = postProcess;
    sideAndPages(scene, panel.gameObject(), settings, pausesGame);
    auto* screen = panel.gameObject().getComponent<game::SettingsScreen>();
    if (Transform* backdrop = canvas.transform().find("Backdrop"))
        screen->wiring.backdrop = &backdrop->gameObject();
    screen->wiring.canvas = canvas.getComponent<Canvas>();
    panel.gameObject().setActive(false);
    return settings;
}

void buildMenuButton(Scene& scene, GameObject& canvas) {
    Button& back = flatButton(scene, canvas,
                              {.name = "GoToMainMenu",
                               .at = anchor::topRight,
                               .size = {120, 56},
                               .offset = {-166, -158},
                               .role = family::kSecondary});
    buttonLabel(scene, back, game::TextId::BackToMenu, {.size = {104, 40}, .fontSize = 24});
    game::GoToMainMenu& menu = back.gameObject().addComponent<game::GoToMainMenu>();
    back.addClickListener([&menu] { menu.changeScene(); });
}

} // namespace ob::scenes

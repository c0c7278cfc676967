#include "scenes/SettingsPanel.h"

#include "art/SpriteArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/menus/GoToMainMenu.h"
#include "game/menus/ProgressButtons.h"
#include "game/menus/Settings.h"
#include "game/services/MobileNotificationManager.h"
#include "game/text/LanguageChoice.h"
#include "game/powerups/Positioned.h"
#include "scenes/SceneAssets.h"
#include "scenes/UiKit.h"

namespace ob::scenes {

using art::SpriteKind;

namespace {

const Color kAccent{0.35f, 0.95f, 0.85f, 1};
const Color kPanelColor{0.08f, 0.12f, 0.2f, 0.94f};
const Color kTrack{0.02f, 0.04f, 0.09f, 0.8f};

constexpr Vector2 kPanelSize{540, 470};
constexpr float kRowHeight = 62;
constexpr float kFirstRowY = 140;
constexpr float kCaptionX = -80;
constexpr float kControlX = 170;

} // namespace

SettingsRows::SettingsRows(Scene& scene, GameObject& panel) : scene_(scene), panel_(panel), nextY_(kFirstRowY) {}

GameObject& SettingsRows::row(std::string_view name, const Caption& text, Text** caption) {
    GameObject& line = element(scene_, panel_, name, anchor::center, {kPanelSize.x - 40, kRowHeight - 8}, {0, nextY_});
    nextY_ -= kRowHeight;
    Image& plate = image(scene_, line, "Back", sprite(SpriteKind::Panel), anchor::center,
                         {kPanelSize.x - 40, kRowHeight - 12}, {0, 0}, Color(1, 1, 1, 0.06f));
    plate.raycastTarget = false;
    const Vector2 size{340, 40};
    Text& words = text.id ? label(scene_, line, "Caption", *text.id, anchor::center, size, {kCaptionX, 0}, 26)
                          : label(scene_, line, "Caption", text.fixed, anchor::center, size, {kCaptionX, 0}, 26);
    words.alignment = TextAlignment::MiddleLeft;
    if (caption) *caption = &words;
    return line;
}

Toggle& SettingsRows::toggle(std::string_view name, Caption text, bool on, Text** caption) {
    GameObject& line = row(name, text, caption);
    Image& box = image(scene_, line, "Switch", sprite(SpriteKind::Panel), anchor::center, {56, 44}, {kControlX, 0}, kTrack);
    Image& mark = image(scene_, box.gameObject(), "On", sprite(SpriteKind::Panel), anchor::center, {40, 30}, {0, 0},
                        kAccent);
    mark.raycastTarget = false;
    Toggle& toggle = box.gameObject().addComponent<Toggle>();
    toggle.graphic = &mark;
    toggle.setIsOnWithoutNotify(on);
    return toggle;
}

Slider& SettingsRows::slider(std::string_view name, Caption text, float value) {
    GameObject& line = row(name, text, nullptr);
    Slider& bar = scenes::bar(scene_, line, "Bar", anchor::center, {180, 12}, {kControlX - 40, 0}, kTrack, kAccent);
    bar.draggable = true;
    // A taller touch area than the drawn track, for a thumb.
    if (Image* track = bar.gameObject().getComponent<Image>()) track->raycastTarget = true;
    Image& knob = image(scene_, bar.gameObject(), "Handle", sprite(SpriteKind::JoystickKnob), anchor::center, {30, 30});
    knob.raycastTarget = false;
    bar.handleRect = knob.gameObject().getComponent<UiRect>();
    bar.setValueWithoutNotify(value);
    return bar;
}

Button& SettingsRows::choice(std::string_view name, Caption text, std::string_view shown, Text** value) {
    GameObject& line = row(name, text, nullptr);
    Button& press = button(scene_, line, "Choice", sprite(SpriteKind::Panel), anchor::center, {180, 48},
                           {kControlX - 40, 0}, kTrack);
    Text& words = label(scene_, press.gameObject(), "Value", shown, anchor::center, {170, 40}, {0, 0}, 24, kAccent);
    if (value) *value = &words;
    return press;
}

std::pair<Button*, Button*> SettingsRows::pair(std::string_view leftName, game::TextId left,
                                               std::string_view rightName, game::TextId right) {
    GameObject& line = element(scene_, panel_, "ButtonPair", anchor::center, {kPanelSize.x - 40, kRowHeight - 8}, {0, nextY_});
    nextY_ -= kRowHeight;
    constexpr Vector2 size{236, 48};
    Button* buttons[2] = {};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -size.x / 2 - 6 : size.x / 2 + 6;
        Button& press = button(scene_, line, side == 0 ? leftName : rightName, sprite(SpriteKind::Panel), anchor::center,
                               size, {x, 0}, kTrack);
        label(scene_, press.gameObject(), "Label", side == 0 ? left : right, anchor::center, {size.x - 12, 40},
              {0, 0}, 18, kAccent);
        buttons[side] = &press;
    }
    return {buttons[0], buttons[1]};
}

Text& SettingsRows::note(std::string_view name) {
    // Two lines fit between the last row and the panel's edge (a file's name is long).
    Text& words = label(scene_, panel_, name, std::string_view{}, anchor::center, {kPanelSize.x - 40, 36},
                        {0, nextY_ + 16}, 15, Color(0.8f, 0.88f, 1, 0.9f));
    words.raycastTarget = false;
    return words;
}

game::Settings& buildSettings(Scene& scene, GameObject& canvas, GameObject* postProcess, int padButton) {
    // Under the music controls, clear of their touch areas.
    Button& open = flatButton(scene, canvas, "SettingsButton", anchor::topRight, {70, 70}, {-58, -158},
                              family::kSecondary);
    buttonIcon(scene, open, "Icon", sprite(SpriteKind::Settings), {44, 44});
    open.gameObject().addComponent<KeyBinding>(std::initializer_list<Key>{Key::Escape},
                                               std::initializer_list<GamepadButton>{static_cast<GamepadButton>(padButton)});

    // The panel waits folded into the button and slides out to the left of it and of the menu
    // button, which stay in reach, its top level with the music controls, so that it fits the
    // height of a 20:9 phone's canvas (644 units).
    Image& panel = image(scene, open.gameObject(), "SettingsPanel", sprite(SpriteKind::Panel), anchor::center,
                         kPanelSize, {0, 0}, kPanelColor);
    game::Positioned& slide = panel.gameObject().addComponent<game::Positioned>();
    slide.visiblePosition = {-kPanelSize.x / 2 - 178, -kPanelSize.y / 2 + 58, 0};
    label(scene, panel.gameObject(), "Title", game::TextId::SettingsTitle, anchor::top, {400, 50}, {0, -40}, 36, kAccent);

    game::Settings& settings = open.gameObject().addComponent<game::Settings>();
    settings.postProcess = postProcess;
    SettingsRows rows(scene, panel.gameObject());
    settings.graphicsToggle = &rows.toggle("Graphics", game::Settings::graphicsCaption(true), true, &settings.graphicsText);
    settings.graphicsToggle->addValueChangedListener([&settings](bool) { settings.TogglePostProcess(); });
    settings.screenShakeToggle = &rows.toggle("ScreenShake", game::TextId::ScreenShake, true);
    settings.effectsVolumeSlider = &rows.slider("EffectsVolume", game::TextId::SoundEffects, 1);
    rows.choice("Language", game::TextId::LanguageRow, game::LanguageChoice::label(game::LanguageChoice::stored()),
                &settings.languageText)
        .addClickListener([&settings] { settings.ChooseNextLanguage(); });
    using game::MobileNotificationManager;
    rows.toggle("Reminders", game::TextId::Reminders, MobileNotificationManager::RemindersEnabled())
        .addValueChangedListener([](bool on) { MobileNotificationManager::SetRemindersEnabled(on); });
    auto& progress = panel.gameObject().addComponent<game::ProgressButtons>();
    const auto [exportButton, importButton] = rows.pair("ExportProgress", game::TextId::ExportProgress, "ImportProgress", game::TextId::ImportProgress);
    exportButton->addClickListener([&progress] { progress.Export(); });
    importButton->addClickListener([&progress] { progress.Import(); });
    progress.status = &rows.note("ProgressStatus");
    panel.gameObject().setActive(false);
    return settings;
}

void buildMenuButton(Scene& scene, GameObject& canvas) {
    Button& back = flatButton(scene, canvas, "GoToMainMenu", anchor::topRight, {120, 56}, {-166, -158},
                              family::kSecondary);
    buttonLabel(scene, back, game::TextId::BackToMenu, {104, 40}, {0, 0}, 24);
    game::GoToMainMenu& menu = back.gameObject().addComponent<game::GoToMainMenu>();
    back.addClickListener([&menu] { menu.ChangeScene(); });
}

} // namespace ob::scenes

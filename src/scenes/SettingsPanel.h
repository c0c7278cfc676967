// The settings button and its panel, for any scene: the panel is a screen of its own in the middle
// of the screen, with a title and a large button that closes it on one side, tabs under them, and
// the chosen tab's page of rows on the other side. A new setting is one more line in
// SettingsPanel.cpp with the row builders below.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Navigation.h"
#include "game/text/TextId.h"

#include <optional>
#include <string_view>
#include <utility>

namespace ob {
class Button;
class GameObject;
class Scene;
class Slider;
class Text;
class Toggle;
} // namespace ob

namespace ob::game {
class Settings;
}

namespace ob::scenes {

// A row's caption: a text of the tables, in the player's language, or a fixed text that the
// row's own code rewrites.
struct Caption {
    Caption(game::TextId text) : id(text) {}
    Caption(std::string_view text) : fixed(text) {}
    std::optional<game::TextId> id;
    std::string_view fixed;
};

// Rows stacked from the top of a page, each a caption on the left and its control on the right.
// Each row is a line of the keys' way through the panel, in `keys`.
class SettingsRows {
public:
    SettingsRows(Scene& scene, GameObject& page, Navigation::Column& keys);
    // An on/off switch; the whole row takes the press. `caption` (may be null) receives the row's
    // caption label.
    Toggle& toggle(std::string_view name, Caption text, bool on, Text** caption = nullptr);
    // A draggable bar from 0 to 1, its value shown beside it as a percentage.
    Slider& slider(std::string_view name, Caption text, float value);
    // A button that shows a value and changes it on each press (a choice among a few); the whole
    // row takes the press. `value` receives the label that shows the value.
    Button& choice(std::string_view name, Caption text, std::string_view shown, Text** value = nullptr);
    // Two buttons side by side across the row, each with its own name and caption.
    std::pair<Button*, Button*> pair(std::string_view leftName, game::TextId left, std::string_view rightName,
                                     game::TextId right);
    // Two lines of text under the rows (what became of the last button press).
    Text& note(std::string_view name);

private:
    GameObject& row(std::string_view name, const Caption& text, float captionWidth, Text** caption);

    Scene& scene_;
    GameObject& page_;
    Navigation::Column& keys_;
    float nextY_;
};

// The root canvas the settings button and its panel are drawn on, over the game's interface and
// its hint panels, with the layer that dims the scene while the panel is open.
GameObject& settingsCanvas(Scene& scene);

// The settings button at the top-right corner of `canvas` (made by settingsCanvas), Esc (and the
// gamepad's `padButton`) pressing it; `postProcess` is the object the graphics switch turns on and
// off (may be null). When `pausesGame`, the panel is titled "Paused" and closed by "Resume"; in a
// menu it is the settings, closed by "Done".
game::Settings& buildSettings(Scene& scene, GameObject& canvas, GameObject* postProcess, int padButton,
                              bool pausesGame);

// The in-game button back to the planet menu, beside the settings button (GoToMainMenu removes it
// while the first planet is not complete); on the settings' canvas it stays in reach while the
// game is paused.
void buildMenuButton(Scene& scene, GameObject& canvas);

} // namespace ob::scenes

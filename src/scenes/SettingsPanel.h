// The settings button and its sliding panel, for any scene with a screen canvas. The panel is a
// column of rows; a new setting is one more line in buildSettings with the row builders below.
#pragma once

#include "engine/core/Math.h"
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

// Rows stacked from the top of the panel, each a caption on the left and its control on the right.
class SettingsRows {
public:
    SettingsRows(Scene& scene, GameObject& panel);
    // An on/off switch; `caption` (may be null) receives the row's caption label.
    Toggle& toggle(std::string_view name, Caption text, bool on, Text** caption = nullptr);
    // A draggable bar from 0 to 1.
    Slider& slider(std::string_view name, Caption text, float value);
    // A button that shows a value and changes it on each press (a choice among a few); `value`
    // receives the label on the button.
    Button& choice(std::string_view name, Caption text, std::string_view shown, Text** value = nullptr);
    // Two buttons side by side across the row, each with its own name and caption.
    std::pair<Button*, Button*> pair(std::string_view leftName, game::TextId left, std::string_view rightName,
                                     game::TextId right);
    // A line of small text under the rows (what became of the last button press).
    Text& note(std::string_view name);

private:
    GameObject& row(std::string_view name, const Caption& text, Text** caption);

    Scene& scene_;
    GameObject& panel_;
    float nextY_;
};

// The settings button at the top-right corner of `canvas`, Esc (and the gamepad's `padButton`)
// pressing it; `postProcess` is the object the graphics switch turns on and off (may be null).
game::Settings& buildSettings(Scene& scene, GameObject& canvas, GameObject* postProcess, int padButton);

// The in-game button back to the planet menu, beside the settings button (GoToMainMenu removes it
// while the first planet is not complete).
void buildMenuButton(Scene& scene, GameObject& canvas);

} // namespace ob::scenes

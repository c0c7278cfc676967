// Ties a control of the settings panel to a saved key: the control shows the saved value from
// the start, and each change the player makes is saved and applied at once.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace ob {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace ob

namespace ob::game {

struct FloatKey;
struct IntKey;

class SavedChoice {
public:
    // How a choice reads on its button.
    using Name = std::function<std::string(float value)>;

    // On is saved as 1, off as 0.
    static void bind(Toggle& toggle, const IntKey& key);
    static void bind(Slider& slider, const FloatKey& key);
    // Each press moves to the next of `values` (after the last, the first); `label` shows the
    // current one by `name`. A saved value between them counts as the nearest.
    static void bind(Button& button, Text& label, const FloatKey& key, std::span<const float> values,
                     Name name = percent);
    static void bind(Button& button, Text& label, const IntKey& key, std::span<const int> values, Name name);

    // "120 %": how a share is shown.
    static std::string percent(float share);
};

} // namespace ob::game

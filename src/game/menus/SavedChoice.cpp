/*
 * Binds toggles, sliders and cycling buttons to saved keys. Each binding first shows the saved
 * value, then adds a listener that saves the new value and calls Settings::applySavedChoices,
 * which reads it back from the store.
 */
#include "game/menus/SavedChoice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/ChoiceLabel.h"
#include "game/menus/Settings.h"
#include "game/saved/SavedKeys.h"

#include <cmath>
#include <cstddef>

namespace ob::game {

namespace {

// With values 0.5, 1 and 1.5, a saved 0.8 gives index 1; a tie such as 0.75 keeps the earlier one,
// index 0. An empty span would also give 0, so the caller must rule it out.
template <class Value> std::size_t nearest(std::span<const Value> values, Value value) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (std::abs(values[i] - value) < std::abs(values[best] - value)) best = i;
    return best;
}

// The choice of `values` under `key`, shown on `label` and moved on by each press.
template <class Key, class Value>
void cycle(Button& button, Text& label, const Key& key, std::span<const Value> values,
           SavedChoice::Name name) {
    if (values.empty() || !name) return;
    auto& shown = button.gameObject().addComponent<ChoiceLabel>();
    shown.label = &label;
    // Holds the key by reference and the values as a view, so both must outlive the button; so
    // must the label.
    shown.text = [&key, values, name] {
        return name(static_cast<float>(values[nearest(values, load(key))]));
    };
    shown.show();
    button.addClickListener([&shown, &key, values] {
        // Saved before show, which loads the key again to find its text. The remainder takes the
        // last index back to 0.
        save(key, values[(nearest(values, load(key)) + 1) % values.size()]);
        shown.show();
        Settings::applySavedChoices();
    });
}

} // namespace

void SavedChoice::bind(Toggle& toggle, const IntKey& key) {
    // Set without notifying, so showing the saved value does not count as a change.
    toggle.setIsOnWithoutNotify(load(key) == 1);
    toggle.addValueChangedListener([&key](bool on) {
        save(key, on ? 1 : 0);
        Settings::applySavedChoices();
    });
}

void SavedChoice::bind(Slider& slider, const FloatKey& key) {
    slider.setValueWithoutNotify(load(key));
    slider.addValueChangedListener([&key](float value) {
        save(key, value);
        Settings::applySavedChoices();
    });
}

void SavedChoice::bind(Button& button, Text& label, const FloatKey& key, std::span<const float> values,
                       Name name) {
    cycle(button, label, key, values, std::move(name));
}

void SavedChoice::bind(Button& button, Text& label, const IntKey& key, std::span<const int> values,
                       Name name) {
    cycle(button, label, key, values, std::move(name));
}

std::string SavedChoice::percent(float share) {
    // Rounds to the nearest whole percent: 0.126 reads "13 %", where a plain cast would give 12.
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

} // namespace ob::game

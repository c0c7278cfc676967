/*
 * Compares the menu's selected planet with the last one shown each frame, and rewrites the label
 * only when that or the language changes.
 */
#include "scenes/SelectedPlanetTitle.h"

#include "engine/ui/Text.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/text/Texts.h"

namespace ob::scenes {

void SelectedPlanetTitle::onFrame() {
    const game::MainMenuPlayButton* button = game::MainMenuPlayButton::Instance;
    const game::DummyPlanet* selected = button ? button->selectedPlanet() : nullptr;
    const bool languageChanged = language_.changed();
    if (!label || (selected == shown_ && !languageChanged)) return;
    shown_ = selected;
    // A selection with no entry in titles leaves the old words standing.
    for (const auto& [planet, title] : titles)
        if (planet == selected) label->setText(game::Texts::get(title));
}

} // namespace ob::scenes

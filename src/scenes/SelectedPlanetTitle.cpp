/*
 * Compares the menu's selected planet with the last one shown on each frame, and rewrites the
 * label only when the selection has changed.
 */
#include "scenes/SelectedPlanetTitle.h"

#include "engine/ui/Text.h"
#include "game/menus/MainMenuPlayButton.h"

namespace ob::scenes {

void SelectedPlanetTitle::onFrame() {
    const game::MainMenuPlayButton* button = game::MainMenuPlayButton::Instance;
    const game::DummyPlanet* selected = button ? button->selectedPlanet : nullptr;
    if (selected == shown_ || !label) return;
    shown_ = selected;
    for (const auto& [planet, title] : titles)
        if (planet == selected) label->setText(title);
}

} // namespace ob::scenes

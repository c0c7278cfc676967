// Names the planet selected in the menu, in the player's language, on a label above the progress bar.
#pragma once

#include "engine/core/Component.h"
#include "game/text/LanguageWatch.h"
#include "game/text/TextId.h"

#include <utility>
#include <vector>

namespace ob {
class Text;
}

namespace ob::game {
class DummyPlanet;
}

namespace ob::scenes {

class SelectedPlanetTitle : public Component {
public:
    Text* label = nullptr;
    std::vector<std::pair<const game::DummyPlanet*, game::TextId>> titles;

    void onFrame() override;

private:
    const game::DummyPlanet* shown_ = nullptr;
    game::LanguageWatch language_;
};

} // namespace ob::scenes

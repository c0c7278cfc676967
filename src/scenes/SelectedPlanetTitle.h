// Names the planet selected in the menu, on a label above the progress bar.
#pragma once

#include "engine/core/Component.h"

#include <string>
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
    std::vector<std::pair<const game::DummyPlanet*, std::string>> titles;

    void onFrame() override;

private:
    const game::DummyPlanet* shown_ = nullptr;
};

} // namespace ob::scenes

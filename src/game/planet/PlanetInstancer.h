// Puts the planet chosen in the menu into the "Game" scene, then removes itself.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class GameObject;
}

namespace ob::game {

class PlanetInstancer : public Component {
public:
    GameObject* planetToInstantiate = nullptr;

    void onCreate() override;
};

} // namespace ob::game

// Puts the planet chosen in the menu into the "Game" scene, then removes itself.
#pragma once

#include "engine/core/Component.h"

namespace ob {
class GameObject;
}

namespace ob::game {

class PlanetInstancer : public Component {
public:
    void onCreate() override;

private:
    GameObject* planetToInstantiate_ = nullptr;
};

} // namespace ob::game

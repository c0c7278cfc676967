// Marks where the game is heard from: 3D sounds are placed relative to this object (the main
// camera's). Without a live listener the world origin, facing +z, hears them.
#pragma once

#include "engine/core/Component.h"

namespace ob {

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace ob

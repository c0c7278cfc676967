// Registers the game's scenes and loadable templates with the engine.
#pragma once

namespace ob::scenes {

void registerScenes();

} // namespace ob::scenes

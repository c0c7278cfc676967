// The names of the game's scenes.
#pragma once

#include "game/menus/SceneNames.h"

#include <string_view>

namespace ob::scenes {

inline constexpr std::string_view kGameScene = game::kGameScene;
inline constexpr std::string_view kMainMenuScene = game::kMainMenuScene;
inline constexpr std::string_view kSplashScene = game::kSplashScene;

} // namespace ob::scenes

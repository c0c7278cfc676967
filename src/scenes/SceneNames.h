// The names of the game's scenes.
#pragma once

#include <string_view>

namespace ob::scenes {

inline constexpr std::string_view kGameScene = "Game";
inline constexpr std::string_view kMainMenuScene = "Main Menu";

} // namespace ob::scenes

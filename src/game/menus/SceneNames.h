// The names of the game's scenes, as the scene flow loads them.
#pragma once

#include <string_view>

namespace ob::game {

inline constexpr std::string_view kGameScene = "Game";
inline constexpr std::string_view kMainMenuScene = "Main Menu";
inline constexpr std::string_view kSplashScene = "Splash";

} // namespace ob::game

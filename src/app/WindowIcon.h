// The application icon for the window's title bar and task switcher: the same picture as the
// installed icons, drawn by ob-icons at build time and compiled in (desktop builds only).
#pragma once

#include <cstdint>
#include <span>

namespace ob::app {

inline constexpr int kWindowIconSize = 64;

// kWindowIconSize squared pixels, straight RGBA, rows from the top.
std::span<const std::uint8_t> windowIconPixels();

} // namespace ob::app

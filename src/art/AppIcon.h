// The application's icon, drawn from the game's own meshes: a restored planet with a tree in bloom
// on top and the player's ship flying past, on a clear background. The same pictures serve the
// desktop's icon theme, the window and the web page.
#pragma once

#include <cstdint>
#include <vector>

namespace ob::art {

class AppIcon {
public:
    // A `size` x `size` picture, straight RGBA, rows from the top (as image files and window icons
    // store them). Small sizes draw fewer, larger shapes so the icon still reads at 16 pixels.
    static std::vector<std::uint8_t> render(int size);
    // For launchers that cut icons to their own shape (a web manifest's "maskable" icon): deep
    // space to every edge, the art inside the central circle of 80 % of the width.
    static std::vector<std::uint8_t> renderMaskable(int size);
};

} // namespace ob::art

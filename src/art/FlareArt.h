// Lens-flare element pictures: a soft glow, a halo ring, a streak, a starburst and a hexagonal
// ghost. They are pure white with the strength in alpha, so each element's tint alone colours it,
// whether it is added onto the frame (colour times alpha) or blended.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace ob {
class Sprite;
class Texture;
} // namespace ob

namespace ob::art {

enum class FlareElement { Glow, Halo, Streak, Starburst, Ghost };

class FlareArt {
public:
    static constexpr int kElementCount = 5;

    static const std::array<FlareElement, kElementCount>& elements();
    static std::string_view name(FlareElement element);
    static int width(FlareElement element);
    static int height(FlareElement element);

    static std::shared_ptr<Texture> build(FlareElement element);
    static std::shared_ptr<const Sprite> sprite(FlareElement element);
};

} // namespace ob::art

// How strongly the game's flashes are drawn: glowing particle bursts, blast waves and lens flares.
// 1 draws them as made; a player who asks for fewer effects gets them dimmed.
#pragma once

namespace ob {

class Flashes {
public:
    static float strength();
    // Clamped to 0..1.
    static void setStrength(float share);
};

} // namespace ob

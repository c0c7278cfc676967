// The art's shared colours, so ships, plants and pickups read as one world. Values above 1 are
// deliberate: they stay bright in shade and feed the bloom (cockpits, nozzles, crystals).
#pragma once

#include "engine/core/Math.h"

namespace ob::art {

class Palette {
public:
    // Player ship: white hull, teal accents, hot orange engines.
    static constexpr Color hullWhite{0.90f, 0.93f, 0.97f};
    static constexpr Color hullGrey{0.52f, 0.58f, 0.68f};
    static constexpr Color hullDark{0.16f, 0.18f, 0.24f};
    static constexpr Color playerAccent{0.05f, 0.70f, 0.92f};
    static constexpr Color playerGlow{0.45f, 1.70f, 2.30f};
    static constexpr Color engineGlow{2.60f, 1.30f, 0.35f};
    static constexpr Color flameCore{2.40f, 2.10f, 1.50f};
    static constexpr Color flameMiddle{2.00f, 0.85f, 0.20f};
    static constexpr Color flameTip{0.40f, 0.06f, 0.02f};
    static constexpr Color laserCore{2.40f, 2.40f, 2.60f};
    static constexpr Color laserSheath{0.15f, 0.75f, 1.30f};
    static constexpr Color playerShield{0.30f, 0.85f, 1.00f, 0.6f};

    // Enemy ships: crimson plates, charcoal trim, red-hot eyes and nozzles. Bright enough to
    // read against black space as well as against a sunlit planet.
    static constexpr Color enemyPlate{0.80f, 0.13f, 0.20f};
    static constexpr Color enemyPlateLight{1.00f, 0.34f, 0.30f};
    static constexpr Color enemyTrim{0.24f, 0.21f, 0.29f};
    static constexpr Color enemyMetal{0.58f, 0.57f, 0.65f};
    static constexpr Color enemyGlow{2.80f, 0.35f, 0.18f};
    static constexpr Color enemyShield{0.f, 1.f, 0.f, 1.f}; // the generic kind's shield colour

    // Nature. The restored ground is green too, so foliage is brighter and yellower than it and
    // the evergreens darker and bluer, and trunks stay dark: every plant stands out from the grass.
    static constexpr Color bark{0.42f, 0.25f, 0.14f};
    static constexpr Color barkDark{0.28f, 0.16f, 0.09f};
    static constexpr Color pine{0.05f, 0.32f, 0.30f};
    static constexpr Color pineLight{0.10f, 0.46f, 0.38f};
    static constexpr Color leaf{0.40f, 0.80f, 0.22f};
    static constexpr Color leafLight{0.70f, 0.95f, 0.30f};
    static constexpr Color leafDark{0.20f, 0.58f, 0.20f};
    static constexpr Color cactus{0.36f, 0.70f, 0.42f};
    static constexpr Color cactusLight{0.55f, 0.86f, 0.55f};
    static constexpr Color stem{0.30f, 0.58f, 0.22f};
    // Violet rather than red, so a cap never reads as an enemy at a glance.
    static constexpr Color mushroomCap{0.64f, 0.30f, 0.90f};
    static constexpr Color mushroomStem{0.94f, 0.90f, 0.80f};
    static constexpr Color berry{0.95f, 0.25f, 0.35f};
    static constexpr Color crystal{0.35f, 1.25f, 1.60f};
    static constexpr Color crystalDeep{0.55f, 0.35f, 1.50f};
    static constexpr Color stone{0.50f, 0.48f, 0.50f};

    // Pickups and props.
    static constexpr Color brass{0.95f, 0.72f, 0.28f};
    static constexpr Color copper{0.85f, 0.42f, 0.22f};
    static constexpr Color energy{2.00f, 1.60f, 0.30f};
    static constexpr Color glass{0.35f, 1.20f, 1.60f};
    static constexpr Color toxic{0.36f, 0.86f, 0.12f};
    static constexpr Color toxicGlow{0.70f, 2.20f, 0.25f};
    static constexpr Color hazard{1.00f, 0.80f, 0.08f};
    static constexpr Color bombBody{0.28f, 0.31f, 0.27f};
    static constexpr Color warning{2.20f, 0.30f, 0.15f};
    static constexpr Color ringGlow{0.20f, 0.90f, 1.00f};

    // Particles.
    static constexpr Color fire{1.80f, 1.00f, 0.35f};
    static constexpr Color ember{0.70f, 0.12f, 0.04f};
    static constexpr Color spark{2.00f, 1.70f, 0.90f};
    static constexpr Color poison{0.45f, 0.95f, 0.20f, 0.55f};
    static constexpr Color teleport{0.30f, 1.50f, 1.80f};
    static constexpr Color shieldBurst{0.70f, 1.20f, 1.80f};
};

} // namespace ob::art

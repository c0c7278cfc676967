/*
 * Maps an element type to a fixed name; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "game/flares/LensFlareElementAsset.h"

namespace ob::game {

std::string_view lensFlareElementTypeName(LensFlareElementType type) {
    switch (type) {
    case LensFlareElementType::starburst:
        return "starburst";
    case LensFlareElementType::glow:
        return "glow";
    case LensFlareElementType::ghost:
        return "ghost";
    case LensFlareElementType::streak:
        return "streak";
    case LensFlareElementType::generic:
        return "generic";
    }
    // Reached by a value outside the enum, such as a cast 7.
    return "generic";
}

} // namespace ob::game

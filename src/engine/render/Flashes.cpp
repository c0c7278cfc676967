// The one strength every flash is drawn with.
#include "engine/render/Flashes.h"

#include <algorithm>

namespace ob {

namespace {
float shared = 1;
} // namespace

float Flashes::strength() {
    return shared;
}

void Flashes::setStrength(float share) {
    shared = std::clamp(share, 0.f, 1.f);
}

} // namespace ob

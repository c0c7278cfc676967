// Channel weights of a position in the stereo field.
#include "Pan.h"

#include <algorithm>
#include <cmath>

namespace ob::synth {

Pan Pan::equalPower(float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const float angle = (p + 1.0f) * 0.25f * 3.14159265f;
    return Pan{std::cos(angle), std::sin(angle)};
}

} // namespace ob::synth

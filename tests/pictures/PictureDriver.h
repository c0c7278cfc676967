// One picture's part in a run of the game: it presses keys at set moments, watches for the look
// the picture is for, and, at the picture's frame, can weigh the damage tint on the screen by
// drawing the same frame again without it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "pictures/OverlayOpacity.h"

#include <functional>
#include <optional>
#include <vector>

namespace ob::test {

struct PictureScript {
    struct Tap {
        double seconds; // of simulated time since the start
        Key key;
    };
    std::vector<Tap> taps;
    // The look the picture is for has appeared (checked at the end of every frame).
    std::function<bool(const Scene&)> moment;
    // Simulated seconds from the moment to the picture.
    double after = 0;
};

// The damage tint's opacity never goes above this (at no health), and the screen may show it off
// by this much.
inline constexpr double kTintCeiling = 0.3;
inline constexpr double kTintSlack = 0.03;

struct TintReading {
    bool taken = false;
    float asked = 0; // the opacity the game gave the tint
    OverlayOpacity seen; // its limit: kTintCeiling + kTintSlack
    // The frame drawn again with the tint matches the first drawing, byte for byte.
    bool redrawnAlike = false;
};

class PictureDriver : public EngineSystem {
public:
    // With `pictureAt`, the run is the one that draws: at the frame that ends at that time the
    // tint is weighed when `weighTint` is set. Without, the run stops once the picture's time is
    // known.
    PictureDriver(const PictureScript& script, std::optional<double> pictureAt, bool weighTint);

    void render() override;
    void frameEnd() override;

    // The simulated time of the frame at which the moment first held, and of the picture's frame.
    std::optional<double> momentAt() const { return momentAt_; }
    std::optional<double> pictureAt() const { return pictureAt_; }
    const TintReading& tint() const { return tint_; }

private:
    void weighTint();

    const PictureScript& script_;
    bool drawing_;
    bool weighTint_;
    double simulated_ = 0;
    std::size_t nextTap_ = 0;
    Key heldKey_ = Key::Unknown;
    std::optional<double> momentAt_;
    std::optional<double> pictureAt_;
    TintReading tint_;
};

} // namespace ob::test

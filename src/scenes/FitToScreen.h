// Keeps an interface element in the middle of its screen, whatever its parent, and scales it down
// when the screen is too small to hold it with a margin around it (a small window, a narrow phone),
// clear of a strip along the right edge if asked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ob::scenes {

class FitToScreen : public Component {
public:
    // The content's size, the margin kept to every edge and the content's offset from the
    // middle, in reference units.
    Vector2 size{100, 100};
    float margin = 16;
    Vector2 offset{0, 0};
    // A strip along the screen's right edge that the content leaves free (for buttons there):
    // the middle is then the middle of what is left.
    float clearOfRight = 0;

    // The share of its size the content is drawn at: 1 when it fits.
    float fit() const { return fit_; }

    void onEnable() override;
    void onFrame() override;

private:
    void place();

    float fit_ = 1;
};

} // namespace ob::scenes

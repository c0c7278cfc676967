// A rectangle that takes presses and draws nothing: it makes a control's touch area larger than its
// drawing, so a small icon or a thin track is still easy to hit with a thumb. A press on it goes to
// the nearest ancestor that handles presses, as one on the control's own picture would.
#pragma once

#include "engine/ui/Graphic.h"

namespace ob {

class TouchArea : public Graphic {
public:
    void draw(DrawList2D&, const GraphicPlacement&) override {}
};

} // namespace ob

#include "scenes/HideWhenClear.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ob::scenes {

void HideWhenClear::onCreate() {
    if (!target) target = gameObject().getComponent<Graphic>();
    onFrame();
}

// Game code keeps writing the colour whether or not the graphic draws, so switching it is safe;
// a graphic that turns visible shows from the next frame at the latest.
void HideWhenClear::onFrame() {
    if (target) target->setEnabled(target->color.a > clearAlpha);
}

} // namespace ob::scenes

// A planet of the planet-selection menu: its saved restoration tints its surface and grows its
// share of nature; it is unlocked from the start, or by a finished rewarded advertisement; the
// selected planet grows to full size and spins, the others shrink to half size. A locked planet
// is dimmed, and lights up when it is unlocked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace ob {
class Material;
}

namespace ob::game {

class MainMenuPlayButton;
class Nature;

class DummyPlanet : public Component {
public:
    static constexpr float kShownWithin = 300;

    float smallSize = 0.5f;
    std::string planetProgressTag;
    std::string unlockTag;
    float progressPercent = 0;
    bool selected = false;
    Vector3 startScale{1, 1, 1};
    Material* mat = nullptr;
    // Each removes itself once grown.
    std::vector<Handle<Nature>> nature;
    bool Unlocked = false;
    MainMenuPlayButton* mainMenuPlayButton = nullptr;
    float xRot = 0;
    float yRot = 0;
    float zRot = 0;
    // The surface of a locked planet, multiplied into its colours; unlocked, it returns to full
    // light over kLightUpSeconds of real time.
    Color lockedShade{0.34f, 0.36f, 0.44f, 1};
    static constexpr float kLightUpSeconds = 1.2f;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    std::string GetUnlockTag() const;
    void Select();
    void Unselect() { selected = false; }
    void GrowNatureToProgress();
    void Grow();
    void Shrink();

    // How many nature objects a fraction grows: halves go to the even count, and a stored
    // fraction outside 0..1 grows none or all of them instead of running past the list.
    static int NatureToGrow(float fraction, int natureCount);

private:
    void showLight();

    // 0 shows the locked shade, 1 full light.
    float light_ = 1;
};

} // namespace ob::game

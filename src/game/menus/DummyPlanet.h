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
    // Planets farther than this from the world's origin at start are hidden until selected near.
    static constexpr float kShownWithin = 300;
    // Real seconds a planet takes to light up from its locked shade once unlocked.
    static constexpr float kLightUpSeconds = 1.2f;

    struct Tuning {
        std::string planetProgressTag; // the planet's template name, which its saved keys are formed from
        float smallSize = 0.5f; // an unselected planet's scale, as a share of its own, 0..1
        bool unlockedAtStart = false; // playable without an advertisement
        bool selectedAtStart = false; // the planet the menu opens on
        // Multiplied into a locked planet's surface colours (0..1 each).
        Color lockedShade{0.34f, 0.36f, 0.44f, 1};
    };
    Tuning tuning;

    // The saved fraction restored, read at creation (1 complete; an edited file may hold more).
    float progressPercent() const { return progressPercent_; }
    bool selected() const { return selected_; }
    bool unlocked() const { return unlocked_; }
    // The key its unlock is saved under, formed at start while it is locked.
    const std::string& unlockTag() const { return unlockTag_; }
    // The surface material it tints (its own copy), and its nature, found at start.
    Material* material() const { return material_; }
    // Each entry empties once its plant has grown and removed itself.
    const std::vector<Handle<Nature>>& nature() const { return nature_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    std::string getUnlockTag() const;
    void select();
    void unselect() { selected_ = false; }
    // Unlocked for good (the advertisement's reward): it lights up over kLightUpSeconds.
    void unlock() { unlocked_ = true; }
    void growNatureToProgress();
    void grow();
    void shrink();

    // How many nature objects a fraction grows: halves go to the even count, and a stored
    // fraction outside 0..1 grows none or all of them instead of running past the list.
    static int natureToGrow(float fraction, int natureCount);

private:
    void showLight();

    std::string unlockTag_;
    float progressPercent_ = 0;
    bool selected_ = false;
    bool unlocked_ = false;
    Vector3 startScale_{1, 1, 1};
    Material* material_ = nullptr;
    std::vector<Handle<Nature>> nature_;
    MainMenuPlayButton* mainMenuPlayButton_ = nullptr;
    float xRotation_ = 0;
    float yRotation_ = 0;
    float zRotation_ = 0;
    // 0 shows the locked shade, 1 full light.
    float light_ = 1;
};

} // namespace ob::game

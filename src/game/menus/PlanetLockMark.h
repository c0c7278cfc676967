// The padlock over a locked planet of the menu, following the planet on the screen, so the locked
// planets show before one is chosen. When the planet is unlocked it plays the unlock's own moment:
// the padlock opens, swells and fades while "Unlocked!" shows above it; then it is gone for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ob {
class Camera;
class Graphic;
class GameObject;
class Image;
class Sprite;
} // namespace ob

namespace ob::game {

class DummyPlanet;

class PlanetLockMark : public Component {
public:
    // How long the opened padlock swells and fades, then how long the caption stays after it.
    static constexpr float kOpenSeconds = 1.2f;
    static constexpr float kCaptionSeconds = 1.4f;
    // The badge's width as a share of the planet's width on the screen.
    static constexpr float kBadgeShare = 0.42f;

    enum class Stage { Waiting, Locked, Opening, Gone };

    struct Tuning {
        float planetRadius = 1; // the planet's radius in world units at its object's scale 1
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        DummyPlanet* planet = nullptr; // the planet it marks
        // The round plate with the padlock, scaled to the planet; its graphics fade together
        // while the caption keeps its strength.
        GameObject* badge = nullptr;
        Image* icon = nullptr; // the padlock's picture on the badge
        const Sprite* openIcon = nullptr; // the open padlock it shows once unlocked
        GameObject* caption = nullptr; // "Unlocked!", shown above the badge during the moment
    };
    Wiring wiring;

    Stage stage() const { return stage_; }

    void onStart() override;
    void onFrame() override;

private:
    void follow(float swell);
    void fade(float opacity);
    void show(bool badgeShown, bool captionShown);

    Stage stage_ = Stage::Waiting;
    float openedFor_ = 0;
    Camera* camera_ = nullptr;
    std::vector<Graphic*> graphics_;
    std::vector<Color> colors_;
};

} // namespace ob::game

// The menu camera: a tap or click on a planet selects it; the camera glides to keep its offset
// from the selected planet, and planets far from it are hidden. Keys and the on-screen arrows
// step to the neighbouring planet along the same path as a tap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ob {
class AudioSource;
class Camera;
class Transform;
} // namespace ob

namespace ob::game {

class DummyPlanet;
class PlanetProgressSlider;

class PlanetSelectionCamera : public Component {
public:
    // How far a tap's ray reaches, and how far from the selected planet another stays shown.
    static constexpr float kRayLength = 2250;
    static constexpr float kShownWithin = 250;

    // The menu's planets in x order, found at creation.
    const std::vector<DummyPlanet*>& dummyPlanets() const { return dummyPlanets_; }
    const Vector3& selectedPlanetPosition() const { return selectedPlanetPosition_; }
    // The Camera and the selection's sound on its object, found at creation.
    Camera* camera() const { return camera_; }
    AudioSource* audioSource() const { return audioSource_; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

    void sortDummyPlanets();
    void selectByRaycast(const Vector2& originPoint);
    void occludePlanets();
    void occludeToCamera(Transform& planet, float threshold);

    // Selects the next planet to the right (+1) or left (-1) of the selected one, in x order.
    void selectNeighbour(int step);

private:
    void select(DummyPlanet& planet, const Vector3& position);

    Camera* camera_ = nullptr;
    Vector3 offset_{0, 0, 0}; // its place at creation, kept from the selected planet
    Vector3 selectedPlanetPosition_{0, 0, 0};
    std::vector<DummyPlanet*> dummyPlanets_;
    AudioSource* audioSource_ = nullptr;
    PlanetProgressSlider* planetProgressSlider_ = nullptr;
};

} // namespace ob::game

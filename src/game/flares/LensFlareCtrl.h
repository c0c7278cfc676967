// The lens flares of a scene: once, at creation, one flare object for every suitable light,
// drawn on an overlay canvas of the controller's own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace ob {
class Camera;
class Canvas;
class Material;
} // namespace ob

namespace ob::game {

class LensFlareObject;
class LensFlareSO;

class LensFlareCtrl : public Component {
  public:
    std::shared_ptr<const LensFlareSO> masterFlare;
    // Each element's material is copied from it; flares are always added onto the frame.
    std::shared_ptr<const Material> flareMaterial;
    Camera* cam = nullptr;
    Canvas* canvas = nullptr; // holds nothing but flare images
    Vector2 lensCenter{0, 0};
    Vector3 lensCenterV3{0, 0, 1};
    std::vector<LensFlareObject*> objects;

    void RecreateFlaresFromSceneLights();
    // Moves the lens centre to the middle of the screen when the screen's size has changed
    // (a resized window, the fullscreen switch); the flares ask before they place themselves.
    void FollowScreenSize();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

  private:
    int screenWidth_ = -1;
    int screenHeight_ = -1;
};

} // namespace ob::game

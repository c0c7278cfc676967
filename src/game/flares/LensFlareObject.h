// The flare of one light: an image per element on the controller's canvas, shown each frame the
// light is in view and unobstructed, lined up through the lens centre and faded by distance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

#include <memory>
#include <vector>

namespace ob {
class Camera;
class Image;
class Light;
} // namespace ob

namespace ob::game {

class LensFlareCtrl;
class LensFlareSO;

class LensFlareObject : public Component, public SingleInstance<LensFlareObject> {
  public:
    LensFlareCtrl* control = nullptr;
    Light* owner = nullptr;
    std::shared_ptr<const LensFlareSO> flare;
    Camera* cam = nullptr;
    std::vector<GameObject*> canvasObjects;
    std::vector<Image*> canvasImages;
    float distanceFactor = 1;

    bool IsVisibleToCamera(float borderWidth, float borderHeight) const;
    bool IsNotOccluded() const;
    float GetDistanceFromCamera01() const;
    void UpdateElementColors();
    void UpdateElementPositions();
    void UpdateElementsRotation(float rotationOffset);
    void UpdateElementSizes();

    // The graphics switch: every flare of the scene and all its images on or off. (`Instance`
    // is only the flare made last; a scene may have several.)
    static void SetAllFlaresActive(bool on);
    // Every flare object that exists.
    static const std::vector<LensFlareObject*>& All();

    LensFlareObject();
    ~LensFlareObject() override;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

  private:
    void Hide();
};

} // namespace ob::game

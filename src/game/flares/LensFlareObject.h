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

class LensFlareController;
class LensFlareAsset;

class LensFlareObject : public Component, public SingleInstance<LensFlareObject> {
public:
    // The objects it works with, as the controller that makes it hands them in.
    struct Wiring {
        LensFlareController* control = nullptr; // its controller: the canvas, camera and lens centre
        Light* owner = nullptr; // the light it flares; none, and it removes itself
        std::shared_ptr<const LensFlareAsset> flare; // the look
    };
    Wiring wiring;

    // An object and image per element on the controller's canvas, made at start.
    const std::vector<GameObject*>& canvasObjects() const { return canvasObjects_; }
    const std::vector<Image*>& canvasImages() const { return canvasImages_; }
    // The light's distance as a share of the flare's range, this frame; 1 while hidden.
    float distanceFactor() const { return distanceFactor_; }

    bool isVisibleToCamera(float borderWidth, float borderHeight) const;
    bool isNotOccluded() const;
    float distanceFromCamera01() const;
    void updateElementColors();
    void updateElementPositions();
    void updateElementsRotation(float rotationOffset);
    void updateElementSizes();

    // The graphics switch: every flare of the scene and all its images on or off. (`Instance`
    // is only the flare made last; a scene may have several.)
    static void setAllFlaresActive(bool on);
    // Every flare object that exists.
    static const std::vector<LensFlareObject*>& all();

    LensFlareObject();
    ~LensFlareObject() override;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void hide();

    Camera* camera_ = nullptr;
    std::vector<GameObject*> canvasObjects_;
    std::vector<Image*> canvasImages_;
    float distanceFactor_ = 1;
};

} // namespace ob::game

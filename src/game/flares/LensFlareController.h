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
class LensFlareAsset;

class LensFlareController : public Component {
public:
    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        std::shared_ptr<const LensFlareAsset>
            masterFlare; // every light's flare, unless the light overrides it
        // Each element's material is copied from it; flares are always added onto the frame.
        std::shared_ptr<const Material> flareMaterial;
        Camera* camera = nullptr; // the view the flares follow; the main camera when null
        Canvas* canvas = nullptr; // holds nothing but flare images; the first one below it when null
    };
    Wiring wiring;

    // The view and the canvas in use, settled at creation.
    Camera* camera() const { return camera_; }
    Canvas* canvas() const { return canvas_; }
    // The middle of the screen in pixels, and with a depth of 1.
    const Vector2& lensCenter() const { return lensCenter_; }
    const Vector3& lensCenter3() const { return lensCenter3_; }
    // The flare objects it made, one per suitable light.
    const std::vector<LensFlareObject*>& objects() const { return objects_; }

    void recreateFlaresFromSceneLights();
    // Moves the lens centre to the middle of the screen when the screen's size has changed
    // (a resized window, the fullscreen switch); the flares ask before they place themselves.
    void followScreenSize();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Camera* camera_ = nullptr;
    Canvas* canvas_ = nullptr;
    Vector2 lensCenter_{0, 0};
    Vector3 lensCenter3_{0, 0, 1};
    std::vector<LensFlareObject*> objects_;
    int screenWidth_ = -1;
    int screenHeight_ = -1;
};

} // namespace ob::game

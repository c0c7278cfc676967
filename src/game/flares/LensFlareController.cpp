/*
 * Settles the canvas and camera at creation, empties the canvas of images and makes a holder
 * object for each light that qualifies, wiring its flare to this controller, the light and the
 * chosen asset. With no canvas, creation stops before the camera is settled or any flare is made.
 * After that the start and frame hooks keep the lens centre in step with the screen size.
 */
#include "game/flares/LensFlareController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flares/LensFlareLightOverrides.h"
#include "game/flares/LensFlareObject.h"

namespace ob::game {

void LensFlareController::onCreate() {
    if (!wiring.masterFlare)
        Log::error("No master flare scriptable object set in " + gameObject().name() +
                   ", lens flares wont work");
    canvas_ = wiring.canvas ? wiring.canvas : gameObject().getComponentInChildren<Canvas>();
    if (!canvas_) {
        Log::error("No Canvas In Child");
        return;
    }
    camera_ = wiring.camera;
    if (!camera_) {
        camera_ = Camera::main();
        Log::error("Gettin Main Camera");
    }
    recreateFlaresFromSceneLights();
}

void LensFlareController::onStart() {
    followScreenSize();
}

void LensFlareController::onFrame() {
    followScreenSize();
}

void LensFlareController::followScreenSize() {
    // The stored size starts at -1 by -1, so the first call gets past this check and sets the
    // centre.
    if (Screen::width() == screenWidth_ && Screen::height() == screenHeight_) return;
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    // Whole-number halves: a 1365 by 767 screen gives 682 by 383.
    lensCenter_ = Vector2(static_cast<float>(screenWidth_ / 2), static_cast<float>(screenHeight_ / 2));
    lensCenter3_ = Vector3(lensCenter_.x, lensCenter_.y, 1);
}

void LensFlareController::recreateFlaresFromSceneLights() {
    std::vector<Image*> images;
    canvas_->gameObject().getComponentsInChildren<Image>(images);
    for (Image* image : images)
        image->gameObject().destroy();

    std::vector<Light*> lights;
    scene().findComponents<Light>(lights);
    for (Light* light : lights) {
        if (!light->enabled()) continue;
        GameObject& lightObject = light->gameObject();
        // The light's own asset replaces this one below, so a light can flare even with no master
        // set.
        std::shared_ptr<const LensFlareAsset> flare = wiring.masterFlare;
        if (const auto* overrides = lightObject.getComponent<LensFlareLightOverrides>()) {
            if (overrides->tuning.noLensFlare) continue;
            if (overrides->wiring.overrideLensFlare) flare = overrides->wiring.overrideLensFlare;
        }
        if (!flare) continue;
        if (!lightObject.getComponent<SphereCollider>()) continue;

        GameObject& holder = scene().createObject("Lens Flare of " + lightObject.name());
        auto& object = holder.addComponent<LensFlareObject>();
        object.wiring.control = this;
        object.wiring.owner = light;
        // This is the light's own copy of the pointer, so moving it out leaves masterFlare intact
        // for the next light.
        object.wiring.flare = std::move(flare);
        objects_.push_back(&object);
    }
}

} // namespace ob::game

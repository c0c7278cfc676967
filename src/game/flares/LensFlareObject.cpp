/*
 * Builds one canvas image per flare element at start, then each frame either shows and lays out
 * the whole set or hides it. The view test runs before the occlusion ray, which uses the camera
 * and owner that the first test has checked. A visible flare is coloured, placed, turned and
 * scaled in that order, with object, image and asset element sharing one index. Live flares also
 * sit in a shared list, through which one static call switches them together.
 */
#include "game/flares/LensFlareObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Flashes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/flares/LensFlareAsset.h"
#include "game/flares/LensFlareController.h"
#include "game/flares/LensFlareElementAsset.h"

#include <algorithm>
#include <cmath>

namespace ob::game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

std::vector<LensFlareObject*>& registry() {
    static std::vector<LensFlareObject*> flares;
    return flares;
}

// Flares are added onto the frame: where a faded element is black it adds nothing, where an
// alpha-blended material would paint a black square over the scene.
std::shared_ptr<const Material> additiveFrom(const std::shared_ptr<const Material>& designed) {
    // An additive material is shared as it is. Another kind is replaced by a fresh additive one
    // that takes over the render queue and nothing else; with no material at all the new one keeps
    // its default queue.
    if (designed && designed->kind() == ShaderKind::Additive) return designed;
    auto additive = std::make_shared<Material>(ShaderKind::Additive);
    if (designed) additive->renderQueue = designed->renderQueue;
    return additive;
}

} // namespace

LensFlareObject::LensFlareObject() {
    registry().push_back(this);
}

LensFlareObject::~LensFlareObject() {
    // Without this the list would keep a dangling pointer for setAllFlaresActive to follow.
    std::erase(registry(), this);
}

const std::vector<LensFlareObject*>& LensFlareObject::all() {
    return registry();
}

void LensFlareObject::setAllFlaresActive(bool on) {
    // The loop walks the live list, so nothing called from it may construct or destroy a flare:
    // that would invalidate the iterators.
    for (LensFlareObject* flare : registry()) {
        flare->gameObject().setActive(on);
        // Switched on, the images wait for their flare's next frame to decide whether they show,
        // so none flashes up for a frame where it stood when the flares went off.
        if (!on)
            for (GameObject* element : flare->canvasObjects_)
                element->setActive(false);
    }
}

void LensFlareObject::onCreate() {
    registerInstance(this);
}

void LensFlareObject::onStart() {
    if (!wiring.owner) {
        Log::warning("No owner of " + gameObject().name() + ", destroying...");
        destroy();
        return;
    }
    camera_ = wiring.control ? wiring.control->camera() : nullptr;
    if (!wiring.flare) return;
    const std::shared_ptr<const Material> material =
        additiveFrom(wiring.control ? wiring.control->wiring.flareMaterial : nullptr);
    Transform* canvasTransform =
        wiring.control && wiring.control->canvas() ? &wiring.control->canvas()->transform() : nullptr;
    const std::size_t count = wiring.flare->elements.size();
    canvasObjects_.reserve(count);
    canvasImages_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each entry of the asset's list must be non-null, and the list must not shrink later: the
        // update steps index it by image number.
        const LensFlareElementAsset& element = *wiring.flare->elements[i];
        GameObject& object = scene().createObject(wiring.owner->gameObject().name() + " " +
                                                  wiring.flare->objectName + " #" + std::to_string(i) + " (" +
                                                  std::string(lensFlareElementTypeName(element.type)) + ")");
        Image& image = object.addComponent<Image>();
        image.raycastTarget = false;
        image.setSharedMaterial(material);
        // The colour is carried by the image alone: the material's own colour would multiply it
        // a second time.
        image.material().setColor(Color::white());
        if (canvasTransform) object.transform().setParent(canvasTransform, true);
        image.sprite = element.sprite.get();
        canvasObjects_.push_back(&object);
        canvasImages_.push_back(&image);
    }
}

void LensFlareObject::onFrame() {
    if (wiring.control) wiring.control->followScreenSize();
    if (wiring.flare && isVisibleToCamera(wiring.flare->borderWidth, wiring.flare->borderHeight) &&
        isNotOccluded()) {
        // Colours and sizes read this factor, so it comes first; likewise the rotation step reads
        // the positions set just before it.
        distanceFactor_ = distanceFromCamera01();
        for (GameObject* element : canvasObjects_)
            element->setActive(true);
        updateElementColors();
        updateElementPositions();
        updateElementsRotation(0);
        updateElementSizes();
    } else {
        hide();
    }
}

void LensFlareObject::hide() {
    distanceFactor_ = 1;
    for (GameObject* element : canvasObjects_)
        element->setActive(false);
}

bool LensFlareObject::isVisibleToCamera(float borderWidth, float borderHeight) const {
    if (!camera_ || !wiring.owner) return false;
    const Vector3 v = camera_->worldToViewportPoint(wiring.owner->transform().position());
    if (!(v.z >= 0)) return false;
    const Rect r = camera_->pixelRect();
    // A view of no width or height shows nothing, and would divide by zero below.
    if (!(r.width > 0) || !(r.height > 0)) return false;
    // With a view at x 0, 1920 wide, and a border of 0.1, v.x passes from -0.1 to 1.1, so a flare
    // stays on a little after its light leaves the view.
    return r.x / r.width - borderWidth <= v.x && v.x <= (r.x + r.width) / r.width + borderWidth &&
           r.y / r.height - borderHeight <= v.y && v.y <= (r.y + r.height) / r.height + borderHeight;
}

bool LensFlareObject::isNotOccluded() const {
    const Vector3 from = camera_->transform().position();
    const Vector3 towards = wiring.owner->transform().position() - from;
    const float length = math::length(towards);
    // A camera exactly at the light has no direction to cast in, and the division below would be
    // by zero; it counts as unobstructed.
    if (!(length > 0)) return true;
    RaycastHit hit;
    if (!Physics::raycast(Ray{from, towards / length}, wiring.flare->clampedRange(), hit)) return true;
    return hit.gameObject == &wiring.owner->gameObject();
}

// A light 25 away with a range of 100 gives 0.25. Past the range the result exceeds 1, as nothing
// clamps it here.
float LensFlareObject::distanceFromCamera01() const {
    return math::distance(camera_->transform().position(), wiring.owner->transform().position()) /
           wiring.flare->clampedRange();
}

void LensFlareObject::updateElementColors() {
    // The curve is read by nearness: a distance factor of 0.25 looks it up at 0.75, and the result
    // is held to 0..1.
    const float fade =
        wiring.flare->useIntensityFalloff
            ? std::clamp(wiring.flare->intensityFalloff.evaluate(1 - distanceFactor_), 0.f, 1.f)
            : 1.f;
    for (std::size_t i = 0; i < canvasImages_.size(); ++i) {
        const LensFlareElementAsset& element = *wiring.flare->elements[i];
        const float m = std::max(0.f, element.intensity);
        // Tint 0.5 plus 0.25 at intensity 2 gives 1.5; a fade of 0.5 makes it 0.75 and a strength
        // of 0.5 leaves 0.375. A negative intensity counts as 0.
        Color c{(element.tint.r + element.colorAdd.r) * m, (element.tint.g + element.colorAdd.g) * m,
                (element.tint.b + element.colorAdd.b) * m, (element.tint.a + element.colorAdd.a) * m};
        if (wiring.flare->useIntensityFalloff) c = math::lerp(Color::black(), c, fade);
        // The flares add light to the screen: a player who asks for fewer effects gets them dimmed.
        const float strength = Flashes::strength();
        canvasImages_[i]->color = {c.r * strength, c.g * strength, c.b * strength, c.a};
    }
}

void LensFlareObject::updateElementPositions() {
    const Vector3 screen = camera_->worldToScreenPoint(wiring.owner->transform().position());
    const Vector2 p{screen.x, screen.y};
    const Vector2 centre = wiring.control ? wiring.control->lensCenter() : Vector2(0, 0);
    for (std::size_t i = 0; i < canvasObjects_.size(); ++i) {
        // Distance 1 lies on the light and 0 on the lens centre; negative values fall on the far
        // side. With the centre at (960, 540) and the light at (1160, 640), -0.5 gives (860, 490).
        const Vector2 q = (p - centre) * wiring.flare->elements[i]->distance + centre;
        canvasObjects_[i]->transform().setPosition({q.x, q.y, 0});
    }
}

void LensFlareObject::updateElementsRotation(float rotationOffset) {
    const Vector3 centre = wiring.control ? wiring.control->lensCenter3() : Vector3(0, 0, 1);
    for (std::size_t i = 0; i < canvasObjects_.size(); ++i) {
        const LensFlareElementAsset& element = *wiring.flare->elements[i];
        Transform& t = canvasObjects_[i]->transform();
        // An element turned towards the centre takes only that turn (its position does not
        // depend on its own rotation).
        if (element.rotateTowardsLensCenter) {
            // The angle is measured from the x axis: a centre straight above the element turns it
            // 90 degrees, one to its right 0.
            const Vector3 d = centre - t.position();
            t.setRotation(math::angleAxis(std::atan2(d.y, d.x) * kDegreesPerRadian, math::kForward));
        } else {
            t.setRotation(math::euler(0, 0, element.rotation + rotationOffset));
        }
    }
}

void LensFlareObject::updateElementSizes() {
    const float f = wiring.flare->useScaleFalloff
                        ? std::clamp(wiring.flare->scaleFalloff.evaluate(1 - distanceFactor_), 0.f, 1.f)
                        : 1.f;
    for (std::size_t i = 0; i < canvasObjects_.size(); ++i) {
        const LensFlareElementAsset& element = *wiring.flare->elements[i];
        // Falloff 0.5, scale 2 and size 50 give a y scale of 50; aspect ratios of 2 and 1 then
        // make the x scale 100.
        const float s = f * wiring.flare->scale * element.size;
        canvasObjects_[i]->transform().setLocalScale(
            {element.aspectRatio * wiring.flare->aspectRatio * s, s, 1});
    }
}

} // namespace ob::game

#include "game/menus/DummyPlanet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/planet/Nature.h"
#include "game/planet/PlanetSurfaceTint.h"
#include "game/saved/SavedKeys.h"

#include <algorithm>
#include <cmath>

namespace ob::game {

namespace {
// Share of the remaining size change made per second of game time.
constexpr float kResize = 5;
// The selected planet's turn per frame at most about each axis, degrees.
constexpr float kSpin = 0.05f;
} // namespace

void DummyPlanet::onCreate() {
    progressPercent_ = loadPlanetPercent(tuning.planetProgressTag);
    selected_ = tuning.selectedAtStart;
    unlocked_ = tuning.unlockedAtStart;
}

void DummyPlanet::onStart() {
    startScale_ = transform().localScale();
    if (!selected_) transform().setLocalScale(startScale_ * tuning.smallSize);
    std::vector<Nature*> found;
    gameObject().getComponentsInChildren<Nature>(found);
    nature_.assign(found.begin(), found.end());
    // The surface renderer tints its own copy of the material, so no other planet changes with it.
    if (auto* renderer = gameObject().getComponentInChildren<MeshRenderer>()) {
        material_ = &renderer->material();
        if (progressPercent_ != 0)
            if (const int id = material_->findProperty("progress"); id >= 0)
                material_->setFloat(id, progressPercent_ * PlanetSurfaceTint::kFullyGreen);
    }
    mainMenuPlayButton_ = MainMenuPlayButton::Instance;
    if (!unlocked_) {
        unlockTag_ = getUnlockTag();
        if (loadPlanetUnlock(tuning.planetProgressTag) == 1) unlocked_ = true;
    }
    light_ = unlocked_ ? 1.f : 0.f;
    showLight();
    xRotation_ = Random::range(-1.f, 1.f) * kSpin;
    yRotation_ = Random::range(-1.f, 1.f) * kSpin;
    zRotation_ = Random::range(-1.f, 1.f) * kSpin;
    growNatureToProgress();
    // The button may have started before this planet read its lock: the selected planet hands
    // itself over again now that its state is known.
    if (selected_ && mainMenuPlayButton_) mainMenuPlayButton_->changeSelectedPlanet(this);
    if (math::length(transform().position()) > kShownWithin) gameObject().setActive(false);
}

int DummyPlanet::natureToGrow(float fraction, int natureCount) {
    const int count = Random::roundToInt(fraction * static_cast<float>(natureCount));
    return std::clamp(count, 0, natureCount);
}

void DummyPlanet::growNatureToProgress() {
    const int count = natureToGrow(progressPercent_, static_cast<int>(nature_.size()));
    for (int i = 0; i < count; ++i)
        if (Nature* plant = nature_[static_cast<std::size_t>(i)].get()) plant->startGrowing();
}

void DummyPlanet::onFrame() {
    if (unlocked_ && light_ < 1) {
        light_ = std::min(1.f, light_ + Time::unscaledDeltaTime() / kLightUpSeconds);
        showLight();
    }
    if (selected_)
        grow();
    else
        shrink();
}

void DummyPlanet::shrink() {
    transform().setLocalScale(
        math::lerp(transform().localScale(), startScale_ * tuning.smallSize, Time::deltaTime() * kResize));
}

void DummyPlanet::grow() {
    transform().setLocalScale(math::lerp(transform().localScale(), startScale_, Time::deltaTime() * kResize));
    transform().rotate({xRotation_, yRotation_, zRotation_});
}

void DummyPlanet::showLight() {
    if (material_ && material_->hasProperty(Material::mainColorId()))
        material_->setColor(math::lerp(tuning.lockedShade, Color::white(), light_));
}

std::string DummyPlanet::getUnlockTag() const {
    return keys::planetUnlock(tuning.planetProgressTag);
}

void DummyPlanet::select() {
    selected_ = true;
    if (mainMenuPlayButton_) mainMenuPlayButton_->changeSelectedPlanet(this);
}

} // namespace ob::game

#include "game/menus/DummyPlanet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menus/MainMenuPlayButton.h"
#include "game/planet/Nature.h"
#include "game/planet/SavedKeys.h"

#include <algorithm>
#include <cmath>

namespace ob::game {

namespace {
constexpr float kProgressScale = 8;
constexpr float kResize = 5;
constexpr float kSpin = 0.05f;
} // namespace

void DummyPlanet::onCreate() { progressPercent = loadPlanetPercent(planetProgressTag); }

void DummyPlanet::onStart() {
    startScale = transform().localScale();
    if (!selected) transform().setLocalScale(startScale * smallSize);
    std::vector<Nature*> found;
    gameObject().getComponentsInChildren<Nature>(found);
    nature.assign(found.begin(), found.end());
    // The surface renderer tints its own copy of the material, so no other planet changes with it.
    if (auto* renderer = gameObject().getComponentInChildren<MeshRenderer>()) {
        mat = &renderer->material();
        if (progressPercent != 0)
            if (const int id = mat->findProperty("progress"); id >= 0) mat->setFloat(id, progressPercent * kProgressScale);
    }
    mainMenuPlayButton = MainMenuPlayButton::Instance;
    if (!Unlocked) {
        unlockTag = GetUnlockTag();
        if (loadPlanetUnlock(planetProgressTag) == 1) Unlocked = true;
    }
    light_ = Unlocked ? 1.f : 0.f;
    showLight();
    xRot = Random::range(-1.f, 1.f) * kSpin;
    yRot = Random::range(-1.f, 1.f) * kSpin;
    zRot = Random::range(-1.f, 1.f) * kSpin;
    GrowNatureToProgress();
    // The button may have started before this planet read its lock: the selected planet hands
    // itself over again now that its state is known.
    if (selected && mainMenuPlayButton) mainMenuPlayButton->ChangeSelectedPlanet(this);
    if (math::length(transform().position()) > kShownWithin) gameObject().setActive(false);
}

int DummyPlanet::NatureToGrow(float fraction, int natureCount) {
    const int count = Random::roundToInt(fraction * static_cast<float>(natureCount));
    return std::clamp(count, 0, natureCount);
}

void DummyPlanet::GrowNatureToProgress() {
    const int count = NatureToGrow(progressPercent, static_cast<int>(nature.size()));
    for (int i = 0; i < count; ++i)
        if (Nature* plant = nature[static_cast<std::size_t>(i)].get()) plant->StartGrowing();
}

void DummyPlanet::onFrame() {
    if (Unlocked && light_ < 1) {
        light_ = std::min(1.f, light_ + Time::unscaledDeltaTime() / kLightUpSeconds);
        showLight();
    }
    if (selected)
        Grow();
    else
        Shrink();
}

void DummyPlanet::Shrink() {
    transform().setLocalScale(
        math::lerp(transform().localScale(), startScale * smallSize, Time::deltaTime() * kResize));
}

void DummyPlanet::Grow() {
    transform().setLocalScale(math::lerp(transform().localScale(), startScale, Time::deltaTime() * kResize));
    transform().rotate({xRot, yRot, zRot});
}

void DummyPlanet::showLight() {
    if (mat && mat->hasProperty(Material::mainColorId()))
        mat->setColor(math::lerp(lockedShade, Color::white(), light_));
}

std::string DummyPlanet::GetUnlockTag() const { return keys::planetUnlock(planetProgressTag); }

void DummyPlanet::Select() {
    selected = true;
    if (mainMenuPlayButton) mainMenuPlayButton->ChangeSelectedPlanet(this);
}

} // namespace ob::game

// The menu's advertising: a rewarded advertisement that, watched to the end, unlocks the planet
// it was asked for, for good.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "platform/ads/ShowResultGuard.h"

#include <string>
#include <string_view>

namespace ob {
class AudioSource;
}

namespace ob::game {

class DummyPlanet;
class MainMenuPlayButton;

class MainMenuADSManager : public Component, public SingleInstance<MainMenuADSManager> {
public:
    static constexpr std::string_view kPlacement = "rewardedVideo";

    bool testMode = false;
    std::string unlockPlanetTag;
    AudioSource* aud = nullptr;
    DummyPlanet* currentPlanet = nullptr;
    MainMenuPlayButton* mainButton = nullptr;

    void onCreate() override;
    void onStart() override;

    void ShowRewardedAd(const std::string& _unlockPlanetTag, DummyPlanet* planetToUnlock);
    void HandleAdResult(ShowResult result);
    void AwardUser();

private:
    ShowResultGuard results_;
};

} // namespace ob::game

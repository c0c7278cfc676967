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

class MainMenuAdManager : public Component, public SingleInstance<MainMenuAdManager> {
public:
    static constexpr std::string_view kPlacement = "rewardedVideo";

    struct Tuning {
        bool testMode = false; // the advertising service's test mode
    };
    Tuning tuning;

    // The unlock key and the planet of the advertisement asked for last (or being rewarded).
    const std::string& unlockPlanetTag() const { return unlockPlanetTag_; }
    DummyPlanet* currentPlanet() const { return currentPlanet_; }
    // The unlock's sound: the AudioSource on its object, found at creation.
    AudioSource* audioSource() const { return audioSource_; }

    void onCreate() override;
    void onStart() override;

    void showRewardedAd(const std::string& planetTag, DummyPlanet* planetToUnlock);
    void handleAdResult(ShowResult result);
    void awardUser();

private:
    ShowResultGuard results_;
    std::string unlockPlanetTag_;
    AudioSource* audioSource_ = nullptr;
    DummyPlanet* currentPlanet_ = nullptr;
    MainMenuPlayButton* mainButton_ = nullptr;
};

} // namespace ob::game

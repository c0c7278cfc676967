/*
 * Runs a rewarded advertisement from loading to reward. The key and planet travel with the
 * callback of their own show, are restored when it reports, and are then used by the award; a
 * result other than Finished changes nothing further.
 */
#include "game/menus/MainMenuAdManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "platform/ads/Advertising.h"
#include "platform/prefs/Preferences.h"

namespace ob::game {

void MainMenuAdManager::onCreate() {
    registerInstance(this);
    audioSource_ = gameObject().getComponent<AudioSource>();
    Advertising::service().initialize(Advertising::settings().gameIdentifier, tuning.testMode);
}

void MainMenuAdManager::onStart() {
    AdvertisingService& ads = Advertising::service();
    if (!ads.isInitialized()) ads.initialize(Advertising::settings().gameIdentifier, tuning.testMode);
    ads.load(kPlacement);
    mainButton_ = MainMenuPlayButton::Instance;
}

void MainMenuAdManager::showRewardedAd(const std::string& planetTag, DummyPlanet* planetToUnlock) {
    unlockPlanetTag_ = planetTag;
    currentPlanet_ = planetToUnlock;
    AdvertisingService& ads = Advertising::service();
    // Without a ready advertisement the request ends here and is not queued, so the player has to
    // press again.
    if (!ads.isReady()) return;
    // The reward goes to the planet of this show, even if another request came while it ran.
    ads.show(kPlacement,
             results_.bind([this, tag = unlockPlanetTag_, planet = planetToUnlock](ShowResult result) {
                 unlockPlanetTag_ = tag;
                 currentPlanet_ = planet;
                 handleAdResult(result);
             }));
}

void MainMenuAdManager::handleAdResult(ShowResult result) {
    if (result == ShowResult::Finished) awardUser();
}

void MainMenuAdManager::awardUser() {
    if (audioSource_) audioSource_->play();
    Preferences::setInt(unlockPlanetTag_, 1);
    // The planet is unlocked before it is handed to the button, because changeSelectedPlanet reads
    // unlocked() to choose between playing and asking for an advertisement.
    if (currentPlanet_) currentPlanet_->unlock();
    if (mainButton_) mainButton_->changeSelectedPlanet(currentPlanet_);
}

} // namespace ob::game

/*
 * Prepares the advertising service and one placement, then turns a finished show into a saved
 * unlock. A request stores its key and planet, the bound callback puts them back, and only a
 * Finished result reaches the award, which plays the sound, saves the key and unlocks the planet.
 */
#include "game/menus/MainMenuADSManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/menus/DummyPlanet.h"
#include "game/menus/MainMenuPlayButton.h"
#include "platform/ads/Advertising.h"
#include "platform/prefs/Preferences.h"

namespace ob::game {

void MainMenuADSManager::onCreate() {
    registerInstance(this);
    audioSource_ = gameObject().getComponent<AudioSource>();
    Advertising::service().initialize(Advertising::settings().gameIdentifier, tuning.testMode);
}

void MainMenuADSManager::onStart() {
    AdvertisingService& ads = Advertising::service();
    // The service is asked again only if the attempt made at creation has not left it initialized.
    if (!ads.isInitialized()) ads.initialize(Advertising::settings().gameIdentifier, tuning.testMode);
    ads.load(kPlacement);
    mainButton_ = MainMenuPlayButton::Instance;
}

void MainMenuADSManager::ShowRewardedAd(const std::string& _unlockPlanetTag, DummyPlanet* planetToUnlock) {
    unlockPlanetTag_ = _unlockPlanetTag;
    currentPlanet_ = planetToUnlock;
    AdvertisingService& ads = Advertising::service();
    // A request that comes before the service is ready shows nothing, yet its key and planet stay
    // stored.
    if (!ads.isReady()) return;
    // The reward goes to the planet of this show, even if another request came while it ran.
    ads.show(kPlacement,
             results_.bind([this, tag = unlockPlanetTag_, planet = planetToUnlock](ShowResult result) {
                 unlockPlanetTag_ = tag;
                 currentPlanet_ = planet;
                 HandleAdResult(result);
             }));
}

void MainMenuADSManager::HandleAdResult(ShowResult result) {
    if (result == ShowResult::Finished) AwardUser();
}

void MainMenuADSManager::AwardUser() {
    if (audioSource_) audioSource_->play();
    Preferences::setInt(unlockPlanetTag_, 1);
    if (currentPlanet_) currentPlanet_->unlock();
    if (mainButton_) mainButton_->ChangeSelectedPlanet(currentPlanet_);
}

} // namespace ob::game

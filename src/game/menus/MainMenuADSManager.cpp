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
    aud = gameObject().getComponent<AudioSource>();
    Advertising::service().initialize(Advertising::settings().gameIdentifier, testMode);
}

void MainMenuADSManager::onStart() {
    AdvertisingService& ads = Advertising::service();
    if (!ads.isInitialized()) ads.initialize(Advertising::settings().gameIdentifier, testMode);
    ads.load(kPlacement);
    mainButton = MainMenuPlayButton::Instance;
}

void MainMenuADSManager::ShowRewardedAd(const std::string& _unlockPlanetTag, DummyPlanet* planetToUnlock) {
    unlockPlanetTag = _unlockPlanetTag;
    currentPlanet = planetToUnlock;
    AdvertisingService& ads = Advertising::service();
    if (!ads.isReady()) return;
    // The reward goes to the planet of this show, even if another request came while it ran.
    ads.show(kPlacement, results_.bind([this, tag = unlockPlanetTag, planet = planetToUnlock](ShowResult result) {
        unlockPlanetTag = tag;
        currentPlanet = planet;
        HandleAdResult(result);
    }));
}

void MainMenuADSManager::HandleAdResult(ShowResult result) {
    if (result == ShowResult::Finished) AwardUser();
}

void MainMenuADSManager::AwardUser() {
    if (aud) aud->play();
    Preferences::setInt(unlockPlanetTag, 1);
    if (currentPlanet) currentPlanet->Unlocked = true;
    if (mainButton) mainButton->ChangeSelectedPlanet(currentPlanet);
}

} // namespace ob::game

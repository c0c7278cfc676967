/*
 * Where a template is wired, keeps one inactive ad object ready and hands it out through
 * instantiateAd(). That object's ShowDelayedAd later calls back into showAdType(), which shows the
 * video if the service is ready, and the outcome arrives in handleAdResult().
 */
#include "game/services/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/services/ShowDelayedAd.h"
#include "platform/ads/Advertising.h"

namespace ob::game {

void AdManager::onCreate() {
    registerInstance(this);
    AdvertisingService& ads = Advertising::service();
    if (!ads.isInitialized()) ads.initialize(Advertising::settings().gameIdentifier, tuning.testMode);
    if (wiring.adTemplate) {
        preparedAd_ = &scene().instantiate(*wiring.adTemplate, Vector3(0, 0, 0), math::identity());
        preparedAd_->setActive(false);
        if (auto* delayed = preparedAd_->getComponent<ShowDelayedAd>()) delayed->keepForReuse();
    }
}

void AdManager::instantiateAd() {
    if (!wiring.adTemplate) return;
    GameObject* copy = preparedAd_;
    // The kept copy is reused only while inactive. If it is still out from an earlier call, a
    // fresh copy is made, which destroys itself when done because keepForReuse() is not called on
    // it.
    if (copy && !copy->activeSelf() && !copy->isBeingDestroyed()) {
        copy->setActive(true);
    } else {
        copy = &scene().instantiate(*wiring.adTemplate, Vector3(0, 0, 0), math::identity());
    }
    preloadNextAd();
    if (auto* delayed = copy->getComponent<ShowDelayedAd>()) delayed->handOut(*this);
}

void AdManager::preloadNextAd() {
    Advertising::service().load(kPlacement);
}

void AdManager::showAdType(std::string_view reward) {
    rewardType_ = reward;
    AdvertisingService& ads = Advertising::service();
    if (!ads.isReady()) return;
    ads.show(kPlacement, results_.bind([this](ShowResult result) { handleAdResult(result); }));
}

void AdManager::handleAdResult(ShowResult result) {
    // Only Finished resets the time scale; the two objects below are switched on every result.
    if (result == ShowResult::Finished) Time::setTimeScale(1);
    if (wiring.tapToStart) wiring.tapToStart->setActive(true);
    if (wiring.adHelpsUsNotice) wiring.adHelpsUsNotice->setActive(false);
}

} // namespace ob::game

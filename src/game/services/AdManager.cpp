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
    if (wiring.adPrefab) {
        preparedAd_ = &scene().instantiate(*wiring.adPrefab, Vector3(0, 0, 0), math::identity());
        preparedAd_->setActive(false);
        if (auto* delayed = preparedAd_->getComponent<ShowDelayedAd>()) delayed->keepForReuse();
    }
}

void AdManager::InstantiateAd() {
    if (!wiring.adPrefab) return;
    GameObject* copy = preparedAd_;
    if (copy && !copy->activeSelf() && !copy->isBeingDestroyed()) {
        copy->setActive(true);
    } else {
        copy = &scene().instantiate(*wiring.adPrefab, Vector3(0, 0, 0), math::identity());
    }
    PreloadNextAd();
    if (auto* delayed = copy->getComponent<ShowDelayedAd>()) delayed->handOut(*this);
}

void AdManager::PreloadNextAd() {
    Advertising::service().load(kPlacement);
}

void AdManager::ShowAdType(std::string_view _rewardType) {
    rewardType_ = _rewardType;
    AdvertisingService& ads = Advertising::service();
    if (!ads.isReady()) return;
    ads.show(kPlacement, results_.bind([this](ShowResult result) { HandleAdResult(result); }));
}

void AdManager::HandleAdResult(ShowResult result) {
    if (result == ShowResult::Finished) Time::setTimeScale(1);
    if (wiring.TapToStart) wiring.TapToStart->setActive(true);
    if (wiring.ThisAdHelpUs) wiring.ThisAdHelpUs->setActive(false);
}

} // namespace ob::game

// The open sponsor card: its real-time count, its skip and close controls and its one result.
#pragma once

#include "engine/core/Component.h"
#include "platform/ads/SponsorCardService.h"

#include <string>

namespace ob {

class SponsorCard : public Component {
public:
    SponsorCard(SponsorCardService& service, SponsorCardParts parts, std::string_view placement);

    float secondsLeft() const { return secondsLeft_; }
    bool closeAllowed() const { return secondsLeft_ <= 0; }
    Button* skipControl() const { return parts_.skip; }
    Button* closeControl() const { return parts_.close; }
    const std::string& placement() const { return placement_; }

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    // The card is gone with this result; a second call does nothing.
    void finish(ShowResult result);

private:
    friend class SponsorCardService;
    void showCount();

    SponsorCardService* service_;
    SponsorCardParts parts_;
    std::string placement_;
    float secondsLeft_ = SponsorCardService::kCountdownSeconds;
    int shownSeconds_ = -1;
    bool finished_ = false;
};

} // namespace ob

/*
 * Runs one open card from its first frame to its end. Frames count real seconds down and reveal
 * the close control at zero; a click or the object's destruction then reports to the service.
 * finish() and onDestroy() share finished_, so the first of them reports and the other does
 * nothing.
 */
#include "platform/ads/SponsorCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace ob {

SponsorCard::SponsorCard(SponsorCardService& service, SponsorCardParts parts, std::string_view placement)
    : service_(&service), parts_(std::move(parts)), placement_(placement) {}

void SponsorCard::onCreate() {
    if (parts_.skip) parts_.skip->addClickListener([this] { finish(ShowResult::Skipped); });
    if (parts_.close) {
        parts_.close->addClickListener([this] {
            if (closeAllowed()) finish(ShowResult::Finished);
        });
        parts_.close->gameObject().setActive(false);
    }
    showCount();
}

// Real time: the count is the same whatever the game's time scale (slow motion, a paused panel).
void SponsorCard::onFrame() {
    if (finished_ || closeAllowed()) return;
    secondsLeft_ -= Time::unscaledDeltaTime();
    showCount();
    if (closeAllowed() && parts_.close) parts_.close->gameObject().setActive(true);
}

void SponsorCard::showCount() {
    // Rounded up: 4.2 seconds left shows 5, and 0 appears just when closing is allowed.
    const int whole = secondsLeft_ > 0 ? static_cast<int>(std::ceil(secondsLeft_)) : 0;
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    if (parts_.showCountdown) parts_.showCountdown(whole);
}

void SponsorCard::finish(ShowResult result) {
    if (finished_) return;
    // Set before destroy(), so onDestroy() does not report the card again without a result.
    finished_ = true;
    gameObject().destroy();
    if (service_) service_->cardClosed(*this, result);
}

void SponsorCard::onDestroy() {
    if (finished_ || !service_) return;
    finished_ = true;
    service_->cardClosed(*this, std::nullopt);
}

} // namespace ob

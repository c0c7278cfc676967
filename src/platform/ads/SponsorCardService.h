// The advertising service of desktops and browsers, where there is no advertising network: an
// honest full-screen card of the game's own content, shown locally. It counts down a few seconds
// of real time; its skip control is always there (skipped), its close control appears when the
// count ends (finished). While shown it takes every press from the scene below. It contacts no
// network and stores nothing.
#pragma once

#include "platform/ads/AdvertisingService.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ob {

class Button;
class GameObject;
class Scene;
class SponsorCard;

// What a card's look gives back: the two controls and how to show the count.
struct SponsorCardParts {
    Button* skip = nullptr; // shown from the start
    Button* close = nullptr; // hidden until the count ends
    // Shows the whole seconds left; called when the number changes, with 0 at the end.
    std::function<void(int secondsLeft)> showCountdown;
};

// Builds the card's content and controls under `card`, a full-screen element on the card's own
// canvas, for an advertisement of `placement`.
using SponsorCardLook =
    std::function<SponsorCardParts(Scene& scene, GameObject& card, std::string_view placement)>;

class SponsorCardService : public AdvertisingService {
public:
    static constexpr float kCountdownSeconds = 5;
    // Above every canvas of the game.
    static constexpr int kSortOrder = 10000;

    explicit SponsorCardService(SponsorCardLook look) : look_(std::move(look)) {}
    ~SponsorCardService() override;
    SponsorCardService(const SponsorCardService&) = delete;
    SponsorCardService& operator=(const SponsorCardService&) = delete;

    bool isInitialized() const override { return initialized_; }
    void initialize(std::string_view gameIdentifier, bool testMode) override;
    void load(std::string_view placement) override;
    // Ready once initialised and a placement is prepared, while no card is open.
    bool isReady() const override;
    // Opens the card over the active scene; it fails at once when there is none or a card is open.
    void show(std::string_view placement, ShowOptions options) override;

    // The card open now, or null.
    SponsorCard* openCard() const { return card_; }

private:
    friend class SponsorCard;
    // From the card: it closed with `result`, or went away with its scene (no result).
    void cardClosed(SponsorCard& card, std::optional<ShowResult> result);

    SponsorCardLook look_;
    bool initialized_ = false;
    bool loaded_ = false;
    SponsorCard* card_ = nullptr;
    ShowOptions pending_;
};

} // namespace ob

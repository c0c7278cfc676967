// The "Game" scene's advertising: at game over it schedules a plain video advertisement a few
// seconds of game time later, and when that closes it brings the start hint back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "platform/ads/ShowResultGuard.h"

#include <string>
#include <string_view>

namespace ob {
class GameObject;
class Template;
} // namespace ob

namespace ob::game {

class AdManager : public Component, public SingleInstance<AdManager> {
public:
    static constexpr std::string_view kPlacement = "video";

    struct Tuning {
        bool testMode = false; // the advertising service's test mode
    };
    Tuning tuning;

    // The objects it works with, as the set-up hands them in.
    struct Wiring {
        GameObject* tapToStart = nullptr; // the start hint, brought back when the advertisement closes
        GameObject* adHelpsUsNotice = nullptr; // the game-over line announcing it, hidden then
        const Template* adTemplate = nullptr; // the object handed out at game over, with a ShowDelayedAd
    };
    Wiring wiring;

    // The reward named with the last advertisement asked for ("" for none).
    const std::string& rewardType() const { return rewardType_; }

    void onCreate() override;

    void instantiateAd();
    void preloadNextAd();
    void showAdType(std::string_view reward);
    void handleAdResult(ShowResult result);

private:
    // The copy of adTemplate made at creation and handed out at every game over, so that a game
    // over in the middle of play builds no objects; a second copy is made only while it is out.
    GameObject* preparedAd_ = nullptr;
    std::string rewardType_;
    ShowResultGuard results_;
};

} // namespace ob::game

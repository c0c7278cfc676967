// Ties show results to the lifetime of the component that asked: a result that arrives after it
// is gone (its scene unloaded while the advertisement was open) is dropped instead of reaching a
// destroyed component.
#pragma once

#include "platform/ads/AdvertisingService.h"

#include <memory>

namespace ob {

class ShowResultGuard {
public:
    // Options whose callback calls `handler` while this guard lives, and does nothing after.
    ShowOptions bind(std::function<void(ShowResult)> handler) const {
        return ShowOptions{
            [alive = std::weak_ptr<const char>(token_), handler = std::move(handler)](ShowResult r) {
                if (!alive.expired()) handler(r);
            }};
    }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

} // namespace ob

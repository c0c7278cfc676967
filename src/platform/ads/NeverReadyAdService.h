// The service where none is configured: it initialises, prepares nothing and is never ready, so
// the game's requests are dropped as when no advertisement is available.
#pragma once

#include "platform/ads/AdvertisingService.h"

namespace ob {

class NeverReadyAdService : public AdvertisingService {
public:
    bool isInitialized() const override { return initialized_; }
    void initialize(std::string_view, bool) override { initialized_ = true; }
    void load(std::string_view) override {}
    bool isReady() const override { return false; }
    // Never reached through the game, which asks isReady first; an unasked show fails at once.
    void show(std::string_view, ShowOptions options) override {
        if (options.resultCallback) options.resultCallback(ShowResult::Failed);
    }

private:
    bool initialized_ = false;
};

} // namespace ob

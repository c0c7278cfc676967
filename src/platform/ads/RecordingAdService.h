// A test double of the advertising service: it records every call and answers a show only when
// the test says so, or never. Ready or not is the test's choice too.
#pragma once

#include "platform/ads/AdvertisingService.h"

#include <string>
#include <vector>

namespace ob {

class RecordingAdService : public AdvertisingService {
public:
    struct Initialization {
        std::string gameIdentifier;
        bool testMode = false;
    };

    bool ready = true;

    bool isInitialized() const override { return !initializations.empty(); }
    void initialize(std::string_view gameIdentifier, bool testMode) override;
    void load(std::string_view placement) override { loads.emplace_back(placement); }
    bool isReady() const override;
    void show(std::string_view placement, ShowOptions options) override;

    // Closes the oldest show still open with `result`, on the caller's thread; false when none is open.
    bool answer(ShowResult result);
    int openShows() const { return static_cast<int>(pending_.size()); }

    std::vector<Initialization> initializations;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    mutable int readyQueries = 0;

private:
    std::vector<ShowOptions> pending_;
};

} // namespace ob

// The advertising service as the game sees it: initialise, prepare a placement, ask whether an
// advertisement can be shown, show one and hear once how it ended. Results arrive on the game
// thread, in a later frame or at once.
#pragma once

#include <functional>
#include <string_view>

namespace ob {

// How a shown advertisement ended, with the service's own numbering.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct ShowOptions {
    // Called exactly once when the advertisement closes, unless the show is abandoned with the
    // scene it was shown over (then never).
    std::function<void(ShowResult)> resultCallback;
};

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    virtual bool isInitialized() const = 0;
    virtual void initialize(std::string_view gameIdentifier, bool testMode) = 0;
    virtual void load(std::string_view placement) = 0;
    // Whether an advertisement can be shown now (of any placement).
    virtual bool isReady() const = 0;
    virtual void show(std::string_view placement, ShowOptions options) = 0;

protected:
    AdvertisingService() = default;
    AdvertisingService(const AdvertisingService&) = default;
    AdvertisingService& operator=(const AdvertisingService&) = default;
};

} // namespace ob

/*
 * Logs calls in public vectors and queues the options of each show until answer() takes the
 * oldest.
 */
#include "platform/ads/RecordingAdService.h"

#include <utility>

namespace ob {

void RecordingAdService::initialize(std::string_view gameIdentifier, bool testMode) {
    initializations.push_back({std::string(gameIdentifier), testMode});
}

bool RecordingAdService::isReady() const {
    ++readyQueries;
    return ready;
}

void RecordingAdService::show(std::string_view placement, ShowOptions options) {
    shows.emplace_back(placement);
    pending_.push_back(std::move(options));
}

bool RecordingAdService::answer(ShowResult result) {
    if (pending_.empty()) return false;
    // Moved out and erased before the callback runs, so a callback that calls show() finds the
    // queue consistent.
    ShowOptions options = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (options.resultCallback) options.resultCallback(result);
    return true;
}

} // namespace ob

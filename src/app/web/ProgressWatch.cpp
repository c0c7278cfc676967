/*
 * Sums the planets' saved progress at construction, then calls back once, at the first frame end
 * where the sum is higher.
 */
#include "app/web/ProgressWatch.h"

#include "game/saved/SavedKeys.h"
#include "platform/prefs/Preferences.h"
#include "scenes/PlanetTemplates.h"

namespace ob::app {

ProgressWatch::ProgressWatch(std::function<void()> firstKill) : firstKill_(std::move(firstKill)) {
    for (const scenes::PlanetDefinition& planet : scenes::planets())
        keys_.push_back(game::keys::planetProgress(planet.name));
    // Needs keys_ filled first: an empty list sums to 0, and older progress would count as new.
    atStart_ = total();
}

long ProgressWatch::total() const {
    long sum = 0;
    for (const std::string& key : keys_)
        sum += Preferences::getInt(key, game::keys::kPlanetProgressDefault);
    return sum;
}

void ProgressWatch::frameEnd() {
    if (!firstKill_ || total() <= atStart_) return;
    const std::function<void()> tell = std::move(firstKill_);
    // A moved-from std::function may still hold a target; null ends the checks.
    firstKill_ = nullptr;
    tell();
}

} // namespace ob::app

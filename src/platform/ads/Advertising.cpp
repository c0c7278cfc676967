/*
 * Keeps one service pointer and one set of settings for the whole program, each inside a function
 * so that it is initialised on first use, whatever the order in which source files start up.
 */
#include "platform/ads/Advertising.h"

#include "platform/ads/NeverReadyAdService.h"

#include <utility>

namespace ob {

namespace {
// Returns a reference to the pointer itself, which is what lets setService() assign through it.
AdvertisingService*& configured() {
    static AdvertisingService* service = nullptr;
    return service;
}
AdSettings& currentSettings() {
    static AdSettings settings;
    return settings;
}
} // namespace

void Advertising::setService(AdvertisingService* service) {
    configured() = service;
}

AdvertisingService& Advertising::service() {
    static NeverReadyAdService fallback;
    // The choice is made on every call, so a new service takes effect at the next call, while a
    // reference obtained earlier still names the former one.
    return configured() ? *configured() : fallback;
}

const AdSettings& Advertising::settings() {
    return currentSettings();
}

void Advertising::setSettings(AdSettings settings) {
    currentSettings() = std::move(settings);
}

} // namespace ob

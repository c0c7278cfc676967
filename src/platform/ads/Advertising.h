// The game's access point to the advertising service and its settings: static calls, so that
// components need no reference to the service.
#pragma once

#include <string>

namespace ob {

class AdvertisingService;

// The identifier the service knows the game by, and whether it serves test advertisements.
// Configuration, not code: the application may set other values before the first scene.
struct AdSettings {
    std::string gameIdentifier = "1000000";
    bool testMode = true;
};

class Advertising {
public:
    // Not owned; it must outlive its use. Null returns to the built-in never-ready service.
    static void setService(AdvertisingService* service);
    // The service set last, or a never-ready one kept for the run when none was set.
    static AdvertisingService& service();

    static const AdSettings& settings();
    static void setSettings(AdSettings settings);
};

} // namespace ob

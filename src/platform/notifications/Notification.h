// The records the game exchanges with the notification service: a channel, a reminder to
// schedule, and a notification as it arrives or as it opened the game.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace ob {

using WallClock = std::chrono::system_clock;
using WallTime = WallClock::time_point;

// Importance on the service's scale: none 0, low 2, default 3, high 4.
inline constexpr int kImportanceDefault = 3;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = kImportanceDefault;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
    std::vector<long> vibrationPattern;
};

// A reminder that fires once at an absolute instant and does not repeat.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    WallTime fireTime{};
};

struct ReceivedNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
};

} // namespace ob

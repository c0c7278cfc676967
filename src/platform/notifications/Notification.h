// The records the game exchanges with the notification service: a channel, a reminder to
// schedule, and a notification as it arrives or as it opened the game.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace ob {

using WallClock = std::chrono::system_clock;
using WallTime = WallClock::time_point;

// A reminder's identifier: 64 bits everywhere, as the saved schedule numbers its rows.
using ReminderId = std::int64_t;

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
    ReminderId id = 0;
    std::string channel;
    std::string title;
    std::string text;
};

} // namespace ob

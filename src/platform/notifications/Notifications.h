// The game's access point to the notification service, so components need no reference to it.
#pragma once

namespace ob {

class NotificationService;

class Notifications {
public:
    // Not owned; it must outlive its use here. Null returns to a recording service kept for the
    // run, which shows nothing outside the game.
    static void setService(NotificationService* service);
    static NotificationService& service();

private:
    static inline NotificationService* service_ = nullptr;
};

} // namespace ob

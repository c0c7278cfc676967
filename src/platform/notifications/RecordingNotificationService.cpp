#include "platform/notifications/RecordingNotificationService.h"

namespace ob {

void RecordingNotificationService::registerChannel(const NotificationChannel& channel) {
    channels_.push_back(channel);
}

int RecordingNotificationService::schedule(const Notification& notification, std::string_view channel) {
    scheduled_.push_back({++lastId_, std::string(channel), notification});
    return lastId_;
}

void RecordingNotificationService::cancelPending() {
    for (Scheduled& s : scheduled_)
        if (!s.delivered) s.cancelled = true;
}

void RecordingNotificationService::poll() {
    const WallTime time = now();
    // By index: a handler may schedule another reminder.
    for (std::size_t i = 0; i < scheduled_.size(); ++i) {
        Scheduled& s = scheduled_[i];
        if (s.cancelled || s.delivered || s.notification.fireTime > time) continue;
        s.delivered = true;
        const ReceivedNotification received{s.id, s.channel, s.notification.title, s.notification.text};
        handlers_.deliver(received);
    }
}

WallTime RecordingNotificationService::now() const {
    return now_ ? *now_ : WallClock::now();
}

} // namespace ob

/*
 * Keeps reminders in a vector and fires them from poll() by comparing their times with a clock
 * that can be fixed.
 */
#include "platform/notifications/RecordingNotificationService.h"

#include <algorithm>

namespace ob {

void RecordingNotificationService::registerChannel(const NotificationChannel& channel) {
    if (channels_.size() >= kHistory) channels_.erase(channels_.begin());
    channels_.push_back(channel);
}

ReminderId RecordingNotificationService::schedule(const Notification& notification,
                                                  std::string_view channel) {
    if (scheduled_.size() >= kHistory) {
        const auto finished = std::find_if(scheduled_.begin(), scheduled_.end(),
                                           [](const Scheduled& s) { return s.cancelled || s.delivered; });
        scheduled_.erase(finished != scheduled_.end() ? finished : scheduled_.begin());
    }
    // The counter is raised before use, so the first id is 1 and 0 stays free; dropping an old
    // entry does not free its number.
    scheduled_.push_back({++lastId_, std::string(channel), notification});
    return lastId_;
}

void RecordingNotificationService::cancelPending() {
    for (Scheduled& s : scheduled_)
        if (!s.delivered) s.cancelled = true;
}

void RecordingNotificationService::poll() {
    // Read once, so a handler that moves the clock makes nothing more due in this pass.
    const WallTime time = now();
    // By index: a handler may schedule another reminder.
    for (std::size_t i = 0; i < scheduled_.size(); ++i) {
        Scheduled& s = scheduled_[i];
        if (s.cancelled || s.delivered || s.notification.fireTime > time) continue;
        s.delivered = true;
        const ReceivedNotification received{s.id, s.channel, s.notification.title, s.notification.text};
        // s is not used after this call: a handler's schedule() may reallocate scheduled_ and
        // leave the reference dangling.
        deliverToSubscribers(received);
    }
}

WallTime RecordingNotificationService::now() const {
    return now_ ? *now_ : WallClock::now();
}

} // namespace ob

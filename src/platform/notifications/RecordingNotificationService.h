// The notification service of tests, headless and autoplay runs: it records every call, keeps
// its own clock, and delivers a reminder in the game when its clock passes the fire time.
#pragma once

#include "platform/notifications/NotificationService.h"

#include <string>
#include <vector>

namespace ob {

class RecordingNotificationService final : public NotificationService {
public:
    struct Scheduled {
        ReminderId id = 0;
        std::string channel;
        Notification notification;
        bool cancelled = false;
        bool delivered = false;
    };

    void registerChannel(const NotificationChannel& channel) override;
    ReminderId schedule(const Notification& notification, std::string_view channel) override;
    std::optional<ReceivedNotification> lastIntent() const override { return intent_; }
    void cancelPending() override;
    void poll() override;
    WallTime now() const override;

    // Every registration, in order, repeats included: the last kHistory of them, so that a
    // headless soak of thousands of scene starts (each schedules a reminder five real hours
    // ahead) keeps a bounded record. Past kHistory a new reminder takes the place of the oldest
    // delivered or cancelled one, else of the oldest, as a device's own cap on pending alarms
    // would.
    static constexpr std::size_t kHistory = 64;
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }

    // Fixes the clock (unset, it is the real one) and moves it on.
    void setNow(WallTime now) { now_ = now; }
    void advanceClock(WallClock::duration by) { now_ = now() + by; }
    void setLaunchIntent(std::optional<ReceivedNotification> intent) { intent_ = std::move(intent); }
    // A notification arriving now, as the service would hand it over.
    void receive(const ReceivedNotification& notification) { deliverToSubscribers(notification); }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    std::optional<ReceivedNotification> intent_;
    std::optional<WallTime> now_;
    ReminderId lastId_ = 0;
};

} // namespace ob

// Reminders on the desktop's own services: kept in the preference database, shown by the
// session's notification service, and fired after the game has closed by a transient timer of
// the user's systemd manager that runs `orbital-bloom --deliver-reminder <id>`. Without a session
// bus, a notification service or a user manager: one warning, and reminders reach the game
// only while it runs.
#pragma once

#include "platform/notifications/NotificationService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ob {

class DesktopNotifier;
class ReminderTable;
class ReminderTimers;
class SessionBus;

struct DesktopNotificationSettings {
    std::filesystem::path database; // the preference file; empty: the schedule lives in memory
    std::string program; // the game's executable, absolute, for the timers
    std::string dataDirectory; // passed on with --data-dir, absolute
    std::optional<ReminderId> openedBy; // the reminder whose notification started this run
    std::function<WallTime()> clock; // empty: the system clock
    std::chrono::milliseconds answerTime{25'000}; // past it a service that has not answered is slow
};

class DesktopNotificationService final : public NotificationService {
public:
    explicit DesktopNotificationService(DesktopNotificationSettings settings);
    ~DesktopNotificationService() override;
    DesktopNotificationService(const DesktopNotificationService&) = delete;
    DesktopNotificationService& operator=(const DesktopNotificationService&) = delete;

    void registerChannel(const NotificationChannel& channel) override;
    ReminderId schedule(const Notification& notification, std::string_view channel) override;
    std::optional<ReceivedNotification> lastIntent() const override { return intent_; }
    void cancelPending() override;
    void poll() override;
    WallTime now() const override;

    // The command a timer runs for a reminder.
    std::vector<std::string> deliveryCommand(ReminderId id) const;

private:
    struct Pending {
        ReminderId id;
        WallTime fireTime;
    };

    void dropDamagedRows();
    void settle();
    void armWaiting();
    void deliverDue();
    void show(const ReceivedNotification& reminder);
    void warnOnce(const std::string& problems);

    DesktopNotificationSettings settings_;
    std::unique_ptr<ReminderTable> table_;
    std::vector<NotificationChannel> channels_;
    std::vector<Pending> pending_;
    std::vector<ReminderId> toArm_;
    std::optional<ReceivedNotification> intent_;
    std::string tableProblem_;
    bool settled_ = false;
    bool warned_ = false;
    bool scheduleWarned_ = false;
    // The bus goes last: the clients' answers wait on it.
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<DesktopNotifier> notifier_;
    std::unique_ptr<ReminderTimers> timers_;
};

} // namespace ob

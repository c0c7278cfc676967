#include "game/services/MobileNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "game/saved/SavedKeys.h"
#include "platform/language/SystemLanguage.h"
#include "platform/notifications/NotificationService.h"
#include "platform/notifications/Notifications.h"

#include <chrono>

namespace ob::game {

namespace {
// Scheduled at 23:00 on the night clocks go forward an hour, the reminder shows at 05:00 local
// time, not 04:00.
constexpr auto kReminderDelay = std::chrono::hours(5);
constexpr const char* kChannelId = "default_channel";
} // namespace

void MobileNotificationManager::setRemindersEnabled(bool on) {
    save(keys::reminders, on ? 1 : 0);
    if (!on) Notifications::service().cancelPending();
}

bool MobileNotificationManager::remindersEnabled() {
    return load(keys::reminders) != 0;
}

void MobileNotificationManager::onCreate() {
    const Language language = SystemLanguage::current();
    title_ = tuning.titles[language];
    text_ = tuning.texts[language];
}

void MobileNotificationManager::onStart() {
    NotificationService& service = Notifications::service();

    defaultNotificationChannel_ = NotificationChannel{};
    defaultNotificationChannel_.id = kChannelId;
    defaultNotificationChannel_.name = "Default Channel";
    defaultNotificationChannel_.description = "Generic notifications";
    defaultNotificationChannel_.importance = kImportanceDefault;
    service.registerChannel(defaultNotificationChannel_);

    if (remindersEnabled()) {
        Notification reminder;
        reminder.title = title_;
        reminder.text = text_;
        reminder.smallIcon = "app_icon_small";
        reminder.largeIcon = "app_icon_large";
        // An absolute instant: across a change to or from summer time the reminder still comes
        // five real hours later.
        reminder.fireTime = service.now() + kReminderDelay;
        identifier_ = service.schedule(reminder, kChannelId);
    }

    // Dropped again when this component goes, so no handler outlives the scene it was made in.
    subscription_ = service.subscribe(&MobileNotificationManager::onNotificationReceived);
    subscribedTo_ = &service;

    if (service.lastIntent()) Log::info("App was opened with notification!");
}

void MobileNotificationManager::onDestroy() {
    if (subscribedTo_) subscribedTo_->unsubscribe(subscription_);
    subscribedTo_ = nullptr;
}

void MobileNotificationManager::onNotificationReceived(const ReceivedNotification& notification) {
    // The texts come from the saved schedule, which a file may have changed: made safe for the log.
    Log::info("Notification received : " + std::to_string(notification.id) +
              "\n\n Notification received: \n .Title: " + printableText(notification.title) + "\n .Body: " +
              printableText(notification.text) + "\n .Channel: " + printableText(notification.channel));
}

} // namespace ob::game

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
constexpr auto kReminderDelay = std::chrono::hours(5);
constexpr const char* kChannelId = "default_channel";
} // namespace

void MobileNotificationManager::SetRemindersEnabled(bool on) {
    save(keys::reminders, on ? 1 : 0);
    if (!on) Notifications::service().cancelPending();
}

bool MobileNotificationManager::RemindersEnabled() { return load(keys::reminders) != 0; }

void MobileNotificationManager::onCreate() {
    switch (SystemLanguage::current()) {
    case Language::Dutch: titulo = tituloNeerlandes, texto = textoNeerlandes; break;
    case Language::French: titulo = tituloFrances, texto = textoFrances; break;
    case Language::German: titulo = tituloAleman, texto = textoAleman; break;
    case Language::Italian: titulo = tituloItaliano, texto = textoItaliano; break;
    case Language::Portuguese: titulo = tituloPortuges, texto = textoPortuges; break;
    case Language::Russian: titulo = tituloRuso, texto = textoRuso; break;
    case Language::Spanish: titulo = tituloEspañol, texto = textoEspañol; break;
    default: titulo = tituloIngles, texto = textoIngles; break;
    }
}

void MobileNotificationManager::onStart() {
    NotificationService& service = Notifications::service();

    defaultNotificationChannel = NotificationChannel{};
    defaultNotificationChannel.id = kChannelId;
    defaultNotificationChannel.name = "Default Channel";
    defaultNotificationChannel.description = "Generic notifications";
    defaultNotificationChannel.importance = kImportanceDefault;
    service.registerChannel(defaultNotificationChannel);

    if (RemindersEnabled()) {
        Notification reminder;
        reminder.title = titulo;
        reminder.text = texto;
        reminder.smallIcon = "app_icon_small";
        reminder.largeIcon = "app_icon_large";
        // An absolute instant: across a change to or from summer time the reminder still comes
        // five real hours later.
        reminder.fireTime = service.now() + kReminderDelay;
        identifier = service.schedule(reminder, kChannelId);
    }

    // Dropped again when this component goes, so no handler outlives the scene it was made in.
    subscription_ = service.subscribe(&MobileNotificationManager::OnNotificationReceived);
    subscribedTo_ = &service;

    if (service.lastIntent()) Log::info("App was opened with notification!");
}

void MobileNotificationManager::onDestroy() {
    if (subscribedTo_) subscribedTo_->unsubscribe(subscription_);
    subscribedTo_ = nullptr;
}

void MobileNotificationManager::OnNotificationReceived(const ReceivedNotification& notification) {
    // The texts come from the saved schedule, which a file may have changed: made safe for the log.
    Log::info("Notification received : " + std::to_string(notification.id) + "\n\n Notification received: \n .Title: " +
              printableText(notification.title) + "\n .Body: " + printableText(notification.text) +
              "\n .Channel: " + printableText(notification.channel));
}

} // namespace ob::game

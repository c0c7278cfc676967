// Schedules the reminder notification: every start of its scene registers the channel and
// schedules one reminder five hours ahead, titled and worded in the device language.
#pragma once

#include "engine/core/Component.h"
#include "platform/notifications/Notification.h"

#include <string>

namespace ob {
class NotificationService;
struct ReceivedNotification;
} // namespace ob

namespace ob::game {

class MobileNotificationManager : public Component {
  public:
    NotificationChannel defaultNotificationChannel;
    ReminderId identifier = 0;

    std::string tituloEspañol, tituloIngles, tituloFrances, tituloRuso, tituloAleman, tituloPortuges,
        tituloNeerlandes, tituloItaliano;
    std::string textoEspañol, textoIngles, textoFrances, textoRuso, textoAleman, textoPortuges, textoNeerlandes,
        textoItaliano;

    std::string titulo;
    std::string texto;

    // The settings panel's reminders switch: saved, and turning it off cancels every reminder
    // still pending. While it is off, no new reminder is scheduled.
    static void SetRemindersEnabled(bool on);
    static bool RemindersEnabled();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    static void OnNotificationReceived(const ReceivedNotification& notification);

    NotificationService* subscribedTo_ = nullptr;
    int subscription_ = 0;
};

} // namespace ob::game

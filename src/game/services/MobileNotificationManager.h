// Schedules the reminder notification: every start of its scene registers the channel and
// schedules one reminder five hours ahead, titled and worded in the device language.
#pragma once

#include "engine/core/Component.h"
#include "game/text/PerLanguage.h"
#include "platform/notifications/Notification.h"

#include <string>

namespace ob {
class NotificationService;
struct ReceivedNotification;
} // namespace ob

namespace ob::game {

class MobileNotificationManager : public Component {
public:
    struct Tuning {
        // The reminder in each language; another language has English's.
        PerLanguage<std::string> titles;
        PerLanguage<std::string> texts;
    };
    Tuning tuning;

    // The channel registered at start, and the reminder it scheduled (0 for none).
    const NotificationChannel& defaultNotificationChannel() const { return defaultNotificationChannel_; }
    ReminderId identifier() const { return identifier_; }
    // The title and text in the player's language, chosen at creation.
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }

    // The settings panel's reminders switch: saved, and turning it off cancels every reminder
    // still pending. While it is off, no new reminder is scheduled.
    static void setRemindersEnabled(bool on);
    static bool remindersEnabled();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static void onNotificationReceived(const ReceivedNotification& notification);

    NotificationChannel defaultNotificationChannel_;
    ReminderId identifier_ = 0;
    std::string title_;
    std::string text_;
    NotificationService* subscribedTo_ = nullptr;
    int subscription_ = 0;
};

} // namespace ob::game

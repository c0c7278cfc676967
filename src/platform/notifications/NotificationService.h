// The local-notification service as the game sees it. Every call returns at once; whatever
// the service has to wait for happens in poll(), once per frame, on the game thread.
#pragma once

#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationHandlers.h"

#include <optional>
#include <string_view>

namespace ob {

class NotificationService {
public:
    using Handler = NotificationHandler;

    virtual ~NotificationService() = default;

    // Registering a channel again with the same identifier replaces it.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Schedules a reminder on a registered channel; returns its identifier, never reused, or 0
    // when it could not be scheduled at all.
    virtual ReminderId schedule(const Notification& notification, std::string_view channel) = 0;
    // The handler is called on the game thread for every reminder that arrives while the game
    // runs, until it is unsubscribed with the number returned here (never 0).
    int subscribe(Handler handler) { return handlers_.subscribe(std::move(handler)); }
    void unsubscribe(int subscription) { handlers_.unsubscribe(subscription); }
    int subscriberCount() const { return handlers_.count(); }
    // The reminder whose notification opened the game, if one did.
    virtual std::optional<ReceivedNotification> lastIntent() const = 0;
    // Reminders scheduled and not yet shown will not be shown.
    virtual void cancelPending() = 0;
    // Once per frame: delivers reminders that fell due and handles the service's answers.
    virtual void poll() = 0;
    // The wall clock the service fires reminders by.
    virtual WallTime now() const = 0;

protected:
    NotificationService() = default;
    NotificationService(const NotificationService&) = default;
    NotificationService& operator=(const NotificationService&) = default;

    // Hands a notification that arrived to every subscribed handler.
    void deliverToSubscribers(const ReceivedNotification& notification) { handlers_.deliver(notification); }

private:
    NotificationHandlers handlers_;
};

} // namespace ob

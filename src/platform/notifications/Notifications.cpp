/*
 * Hands out the service that was set, else a recording one built on the first service() call.
 */
#include "platform/notifications/Notifications.h"

#include "platform/notifications/RecordingNotificationService.h"

namespace ob {

void Notifications::setService(NotificationService* service) {
    service_ = service;
}

NotificationService& Notifications::service() {
    static RecordingNotificationService fallback;
    return service_ ? *service_ : fallback;
}

} // namespace ob

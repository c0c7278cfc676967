/*
 * Polls whichever service is current as each frame begins, keeping no reference between frames.
 */
#include "platform/notifications/NotificationPoller.h"

#include "platform/notifications/NotificationService.h"
#include "platform/notifications/Notifications.h"

namespace ob {

void NotificationPoller::frameBegin() {
    Notifications::service().poll();
}

} // namespace ob

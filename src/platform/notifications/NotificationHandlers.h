// The subscribed handlers of a notification service. A handler may unsubscribe itself, or any
// other, while notifications are handed out.
#pragma once

#include "platform/notifications/Notification.h"

#include <functional>
#include <vector>

namespace ob {

using NotificationHandler = std::function<void(const ReceivedNotification&)>;

class NotificationHandlers {
public:
    int subscribe(NotificationHandler handler);
    void unsubscribe(int subscription);
    void deliver(const ReceivedNotification& notification);
    int count() const;

private:
    struct Entry {
        int subscription;
        NotificationHandler handler;
    };
    std::vector<Entry> entries_;
    int lastSubscription_ = 0;
    int delivering_ = 0;
};

} // namespace ob

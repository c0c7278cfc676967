#include "platform/notifications/NotificationHandlers.h"

#include <algorithm>

namespace ob {

int NotificationHandlers::subscribe(NotificationHandler handler) {
    entries_.push_back({++lastSubscription_, std::move(handler)});
    return lastSubscription_;
}

void NotificationHandlers::unsubscribe(int subscription) {
    for (Entry& entry : entries_)
        if (entry.subscription == subscription) entry.handler = nullptr;
    // While handing out, emptied entries stay so that indices hold; they go afterwards.
    if (delivering_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
}

void NotificationHandlers::deliver(const ReceivedNotification& notification) {
    ++delivering_;
    // Handlers subscribed while handing out wait for the next notification.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handler) continue;
        // A copy, so that a handler that unsubscribes itself is not destroyed while it runs.
        const NotificationHandler handler = entries_[i].handler;
        handler(notification);
    }
    if (--delivering_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
}

int NotificationHandlers::count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.handler); }));
}

} // namespace ob

// Handlers may come and go while a notification is handed out, including the one running.
#include "platform/notifications/NotificationHandlers.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

TEST(NotificationHandlers, HandlersThatUnsubscribeOrSubscribeWhileHandingOut) {
    NotificationHandlers handlers;
    std::vector<std::string> calls;
    int second = 0;
    // The handler captures its own id by reference and reads it only when a notification is handed
    // out, by which time it has been assigned.
    const int first = handlers.subscribe([&](const ReceivedNotification&) {
        calls.push_back("first");
        handlers.unsubscribe(first);
        handlers.unsubscribe(second);
        handlers.subscribe([&](const ReceivedNotification&) { calls.push_back("late"); });
    });
    second = handlers.subscribe([&](const ReceivedNotification&) { calls.push_back("second"); });
    // The second handler is removed before its turn, so it must be skipped, and the one added
    // during this round has to wait for the next.
    handlers.deliver({1, "c", "t", "b"});
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // Three were subscribed and two removed.
    EXPECT_EQ(handlers.count(), 1);
    handlers.deliver({2, "c", "t", "b"});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

} // namespace
} // namespace ob

// Desktop reminders end to end on a private session bus, against a notification service (and a
// user manager's timer calls) of the test's own: the notification arrives with its title and
// text intact, the timer is asked for with its name, UTC time and command, a reminder due both
// in the game and by its timer is shown once, a click opens the game with the reminder as its
// intent, and a bus without the services gives one warning and in-game delivery.
#include "PrivateSessionBus.h"
#include "TestNotificationServer.h"
#include "engine/core/Log.h"
#include "platform/notifications/desktop/DesktopNotificationService.h"
#include "platform/notifications/desktop/ReminderDelivery.h"
#include "platform/notifications/desktop/ReminderTimers.h"
#include "platform/prefs/TemporaryFolder.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace ob {
namespace {

using namespace std::chrono_literals;

// Gives each test a bus and a database of its own. Members are destroyed in reverse order, so the
// server goes before the bus it is connected to. Services made by the fixture read its clock
// through a captured pointer and must not outlive it; the tests keep them as locals.
class DesktopReminderBus : public ::testing::Test {
  protected:
    void SetUp() override {
        // Where no daemon can be started, the test is skipped with the reason instead of failing.
        if (!bus.running()) GTEST_SKIP() << bus.error();
        previousSink = Log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override { Log::setSink(previousSink); }

    void startServer(bool notifications = true, bool userManager = true) {
        // The new server is built before the assignment destroys an old one, so for a moment both
        // exist when a test starts servers in turn.
        server = std::make_unique<test::TestNotificationServer>(notifications, userManager);
        ASSERT_TRUE(server->ready());
    }

    // Each call opens the same database, so calling it again plays a new launch of the game.
    // Passing an id plays a launch caused by that reminder.
    std::unique_ptr<DesktopNotificationService> openService(std::optional<int> openedBy = std::nullopt) {
        DesktopNotificationSettings s;
        s.database = folder / "prefs.db";
        s.program = "/opt/game/orbital-bloom";
        s.dataDirectory = folder.path().string();
        s.openedBy = openedBy;
        s.clock = [this] { return now; };
        return std::make_unique<DesktopNotificationService>(std::move(s));
    }

    // Same database, program and data directory as the service: the game and the delivery program
    // learn of each other's work through the shared file.
    ReminderDelivery::Settings deliverySettings(int id) const {
        return {folder / "prefs.db", "/opt/game/orbital-bloom", folder.path().string(), id};
    }

    // Runs the game's polls, the delivery program's steps and the server until `done`, waiting on
    // the server's socket in between; bounded, so a fault fails instead of hanging.
    bool pump(const std::function<bool()>& done, DesktopNotificationService* service,
              ReminderDelivery* delivery = nullptr) {
        // Everything runs on this one thread, so each side needs its turn for a message to get
        // across. The condition is tested after all have had theirs and before waiting.
        for (int i = 0; i < 3000; ++i) {
            if (service) service->poll();
            if (delivery) delivery->step();
            if (server) server->process();
            if (done()) return true;
            // The timeout is in microseconds, so a quiet round waits at most 1 ms and 3000 rounds
            // take about three seconds. Traffic for the server ends the wait early.
            if (server) sd_bus_wait(server->bus(), 1000);
        }
        return false;
    }
    // A few rounds more, for anything that should not happen.
    void settle(DesktopNotificationService* service, ReminderDelivery* delivery = nullptr) {
        // The condition turns true on round 51, after at most 50 waits of 1 ms each. The result of
        // pump carries no news here and is dropped.
        int rounds = 0;
        pump([&] { return ++rounds > 50; }, service, delivery);
    }

    test::PrivateSessionBus bus;
    test::TemporaryFolder folder;
    std::unique_ptr<test::TestNotificationServer> server;
    // Five hours later is 01:30 UTC on the next day, the calendar time the timer test expects.
    WallTime now = WallTime(std::chrono::seconds(1'806'179'400)); // 2027-03-27 20:30 UTC
    Log::Sink previousSink;
    std::vector<std::string> warnings, errors;
};

// The default title and text are full of markup characters, so tests that do not set their own
// also exercise the escaping.
Notification reminder(WallTime at, std::string title = "Fish & <Chips>", std::string text = "a < b & \"c\" > d") {
    Notification n;
    n.title = std::move(title);
    n.text = std::move(text);
    n.fireTime = at;
    return n;
}

// Undoes the escaping so a test can compare the body with the original text. The ampersand comes
// last: decoding it first would turn &amp;lt; into &lt; and then into <, though the original text
// was &lt;. Searching on from at + 1 steps over the character just put in.
std::string unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::strlen(from), to);
    return s;
}

TEST_F(DesktopReminderBus, ADueReminderArrivesIntactAndItsTimerWasAskedFor) {
    startServer();
    auto service = openService();
    std::vector<ReceivedNotification> received;
    service->subscribe([&](const ReceivedNotification& r) { received.push_back(r); });
    const int id = service->schedule(reminder(now + 5h), "default_channel");
    ASSERT_GT(id, 0);

    // The server handles messages only inside pump, so the request made by schedule reaches it
    // during these rounds.
    ASSERT_TRUE(pump([&] { return !server->timers.empty(); }, service.get()));
    const auto& timer = server->timers[0];
    EXPECT_EQ(timer.unit, "orbital-bloom-reminder-" + std::to_string(id) + ".timer");
    EXPECT_EQ(timer.service, "orbital-bloom-reminder-" + std::to_string(id) + ".service");
    EXPECT_EQ(timer.calendar, "2027-03-28 01:30:00 UTC");
    EXPECT_EQ(timer.command, service->deliveryCommand(id));

    now += 5h;
    ASSERT_TRUE(pump([&] { return !server->shown.empty(); }, service.get()));
    // Waiting for the first notification would miss a second copy sent right after it; the extra
    // rounds give one time to appear.
    settle(service.get());
    ASSERT_EQ(server->shown.size(), 1u);
    // The summary arrives as written, while the body is escaped. Only the body is read as markup.
    EXPECT_EQ(server->shown[0].summary, "Fish & <Chips>");
    EXPECT_NE(server->shown[0].body, "a < b & \"c\" > d") << "a markup-reading service gets the body escaped";
    EXPECT_EQ(unescape(server->shown[0].body), "a < b & \"c\" > d");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, id);
    EXPECT_EQ(received[0].title, "Fish & <Chips>");
    EXPECT_EQ(received[0].text, "a < b & \"c\" > d");
    // Shown by the game, its timer is no longer needed.
    EXPECT_EQ(server->stopped, std::vector<std::string>{timer.unit});
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesktopReminderBus, ShownByTheGameTheTimerShowsItNoMore) {
    startServer();
    auto service = openService();
    int heard = 0;
    service->subscribe([&](const ReceivedNotification&) { ++heard; });
    const int id = service->schedule(reminder(now + 5h), "default_channel");
    now += 5h;
    // Waiting for the subscriber, not the server, makes sure the game has finished its delivery
    // before the timer's program starts.
    ASSERT_TRUE(pump([&] { return heard == 1; }, service.get()));

    // Plays the program the timer would start, stepped inside the test. It must find that the game
    // has already shown the reminder and end without sending anything.
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, service.get(), &timer));
    EXPECT_EQ(timer.outcome(), ReminderDelivery::Outcome::NotShown);
    settle(service.get());
    EXPECT_EQ(server->shown.size(), 1u);
    EXPECT_EQ(heard, 1);
}

TEST_F(DesktopReminderBus, ShownByTheTimerTheGameHearsOfItButDoesNotShowItAgain) {
    startServer();
    auto service = openService();
    int heard = 0;
    service->subscribe([&](const ReceivedNotification&) { ++heard; });
    const int id = service->schedule(reminder(now + 5h, "Come back", "Your planet waits"), "default_channel");

    // The game's clock has not moved, so the reminder is not yet due there and the notification
    // can only come from the timer's program.
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(pump([&] { return server->shown.size() == 1; }, service.get(), &timer));
    // Actions come as pairs of key and label; the key default is the one a click on the
    // notification itself triggers.
    EXPECT_EQ(server->shown[0].actions, (std::vector<std::string>{"default", "Open"}));
    // Now it falls due in the game too, which must tell its subscriber once but send no second
    // notification.
    now += 5h;
    settle(service.get(), &timer);
    EXPECT_EQ(server->shown.size(), 1u) << "shown once";
    EXPECT_EQ(heard, 1) << "it arrived while the game ran";

    // The player clicks it: the game opens with this reminder as its intent.
    server->click(server->shown[0].id);
    // The game is not polled here, so the delivery program has to notice the click by itself.
    ASSERT_TRUE(pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, nullptr, &timer));
    EXPECT_EQ(timer.outcome(), ReminderDelivery::Outcome::Opened);
    EXPECT_EQ(timer.gameCommand(), (std::vector<std::string>{"/opt/game/orbital-bloom", "--opened-by-reminder",
                                                              std::to_string(id), "--data-dir", folder.path().string()}));
    // Plays the launch that the command above would cause; title and text come from the database.
    const auto intent = openService(id)->lastIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->title, "Come back");
    EXPECT_EQ(intent->text, "Your planet waits");
}

// A frame's poll of the real service, with reminders waiting and a quiet bus, takes no memory.
TEST_F(DesktopReminderBus, PollingAQuietBusAllocatesNothing) {
    startServer();
    auto service = openService();
    service->schedule(reminder(now + 5h), "default_channel");
    service->schedule(reminder(now + 6h), "default_channel");
    // Both timer requests have to arrive and their replies be used up before counting starts, or
    // that work would be charged to the quiet polls.
    ASSERT_TRUE(pump([&] { return server->timers.size() == 2; }, service.get()));
    settle(service.get());
    test::AllocationScope scope;
    for (int i = 0; i < 300; ++i) service->poll();
    EXPECT_EQ(scope.count(), 0u);
}

TEST_F(DesktopReminderBus, ADismissedReminderEndsTheTimersProgram) {
    startServer();
    // The temporary service is gone at the end of this statement, as if the game had quit. The
    // delivery program then has only the stored reminder to work from.
    const int id = openService()->schedule(reminder(now + 5h), "default_channel");
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(pump([&] { return server->shown.size() == 1; }, nullptr, &timer));
    server->close(server->shown[0].id);
    ASSERT_TRUE(pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, nullptr, &timer));
    EXPECT_EQ(timer.outcome(), ReminderDelivery::Outcome::Closed);
}

TEST_F(DesktopReminderBus, LaunchReArmsFutureRemindersOnly) {
    startServer();
    int soon = 0, later = 0;
    {
        auto first = openService();
        soon = first->schedule(reminder(now + 1h), "default_channel");
        later = first->schedule(reminder(now + 5h), "default_channel");
        // The first service must stay alive until both requests have arrived, so that clearing the
        // list below removes them all.
        ASSERT_TRUE(pump([&] { return server->timers.size() == 2; }, first.get()));
    }
    // From here on, the list holds only what the second launch asks for.
    server->timers.clear();
    // This leaves the reminder set for one hour overdue and the other three hours ahead.
    now += 2h;
    auto second = openService();
    settle(second.get());
    ASSERT_EQ(server->timers.size(), 1u);
    EXPECT_EQ(server->timers[0].unit, ReminderTimers::unitName(later) + ".timer");
    (void)soon;
}

TEST_F(DesktopReminderBus, ABusWithoutTheServicesGivesOneWarningAndInGameDelivery) {
    // The expected texts tell the cases apart: with both services absent, one warning names both,
    // and the full stop in the last text shows that nothing about the user manager follows.
    const struct {
        const char* name;
        bool notifications, userManager;
        const char* expected;
    } cases[] = {
        {"nothing on the bus", false, false, "no notification service on the session bus; no systemd user manager"},
        {"no user manager", true, false, "no systemd user manager"},
        {"no notification service", false, true, "no notification service on the session bus."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings are counted per case, while errors are left to add up because none is allowed
        // in any of them.
        warnings.clear();
        // Owning no name, the server still gives the loop a socket to wait on.
        startServer(c.notifications, c.userManager);
        auto service = openService();
        int heard = 0;
        service->subscribe([&](const ReceivedNotification&) { ++heard; });
        service->schedule(reminder(now + 5h), "default_channel");
        // The clock and database carry over between cases; the earlier reminder has already been
        // delivered, so only the new one is heard.
        now += 5h;
        ASSERT_TRUE(pump([&] { return heard == 1; }, service.get()));
        settle(service.get());
        EXPECT_EQ(heard, 1);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.expected), std::string::npos) << warnings[0];
        EXPECT_TRUE(errors.empty());
        // The subscriber hears the reminder in each case, but a desktop notification appears only
        // where a service can show it.
        EXPECT_EQ(server->shown.size(), c.notifications ? 1u : 0u);
    }
}

} // namespace
} // namespace ob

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
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TemporaryFolder.h"
#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace ob {
namespace {

using namespace std::chrono_literals;

// Each test gets a private bus, a fresh save and, once startServer is called, a server that plays
// the desktop's side. The game's service, the delivery program and the server take their turns in
// pump. The services read `now` through this fixture at each call, so a test moves their time by
// changing it. Members are destroyed in reverse order, so the bus goes after the server and the
// store.
class DesktopReminderBus : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.running()) GTEST_SKIP() << bus.error();
        // The game's preference store made the save (and marked it as the game's) before any
        // reminder was kept there.
        store = SqlitePreferenceStore::open(folder / "prefs.db");
        previousSink = Log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The services local to the test are gone by now, so what they logged while closing was still
    // collected.
    void TearDown() override { Log::setSink(previousSink); }

    // The flags choose which of the two services the server plays. The fixture holds one server,
    // so a later call replaces the one before, along with its record of timers and notifications.
    void startServer(bool notifications = true, bool userManager = true) {
        server = std::make_unique<test::TestNotificationServer>(notifications, userManager);
        ASSERT_TRUE(server->ready());
    }

    // Each call opens a new service on the same save, so a second call plays the next launch, with
    // `openedBy` as the reminder that was clicked. `answerTime` is copied here: a test that wants
    // another one must set it first.
    std::unique_ptr<DesktopNotificationService>
    openService(std::optional<ReminderId> openedBy = std::nullopt) {
        DesktopNotificationSettings s;
        s.database = folder / "prefs.db";
        s.program = "/opt/game/orbital-bloom";
        s.dataDirectory = folder.path().string();
        s.openedBy = openedBy;
        s.clock = [this] { return now; };
        s.answerTime = answerTime;
        return std::make_unique<DesktopNotificationService>(std::move(s));
    }

    // Names the same save, program and folder as openService, so the delivery program finds the
    // reminders the game saved. It is given no clock.
    ReminderDelivery::Settings deliverySettings(ReminderId id) const {
        return {folder / "prefs.db", "/opt/game/orbital-bloom", folder.path().string(), id, answerTime};
    }

    // Writes a row as it might stand in the file, whatever the game would have written.
    void plantRow(const std::string& values) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &database), SQLITE_OK);
        // The values go into the statement as they stand, so a row may hold NULL or an SQL
        // expression such as 'line' || char(10). `state` is not named and takes the table's
        // default. The table must exist already, so the tests open a service once before they
        // plant rows.
        const std::string sql =
            "INSERT INTO reminders(id, fire_at, title, body, channel) VALUES(" + values + ")";
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
    std::string stateOf(ReminderId id) {
        sqlite3* database = nullptr;
        sqlite3_open((folder / "prefs.db").c_str(), &database);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT state FROM reminders WHERE id = ?1", -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, id);
        // A missing row gives an empty string, which also differs from "pending". The text is
        // copied before the statement is finalized, because SQLite's pointer is no longer valid
        // after that.
        std::string state = sqlite3_step(statement) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                : "";
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return state;
    }

    // Runs the game's polls, the delivery program's steps and the server until `done`, waiting on
    // the server's socket in between; bounded, so a fault fails instead of hanging.
    bool pump(const std::function<bool()>& done, DesktopNotificationService* service,
              ReminderDelivery* delivery = nullptr) {
        // Each round lets the game, the delivery program and the server act in turn and only then
        // asks `done`, so at least one round runs. The wait is in microseconds: 3000 rounds of at
        // most 1 ms give about 3 s of waiting before the pump gives up. A null service or delivery
        // is left out, as if that program were not running.
        for (int i = 0; i < 3000; ++i) {
            if (service) service->poll();
            if (delivery) delivery->step();
            if (server) server->process();
            if (done()) return true;
            if (server) sd_bus_wait(server->bus(), 1000);
        }
        return false;
    }
    // A few rounds more, for anything that should not happen.
    void settle(DesktopNotificationService* service, ReminderDelivery* delivery = nullptr) {
        // `done` turns true on its 51st call, so 51 rounds run. It belongs after a pump that
        // stopped at the first sign of success, where a second notification or timer could still
        // follow.
        int rounds = 0;
        pump([&] { return ++rounds > 50; }, service, delivery);
    }

    test::PrivateSessionBus bus;
    test::TemporaryFolder folder;
    std::unique_ptr<SqlitePreferenceStore> store;
    std::unique_ptr<test::TestNotificationServer> server;
    // Five hours later it is 01:30 UTC on the next day, so the timer's calendar text has to cross
    // midnight; that is also half an hour after the change to summer time in much of Europe.
    WallTime now = WallTime(std::chrono::seconds(1'806'179'400)); // 2027-03-27 20:30 UTC
    // Far longer than the 3 s or so that pump waits, so an answer does not time out unless a test
    // lowers this.
    std::chrono::milliseconds answerTime{25'000};
    Log::Sink previousSink;
    std::vector<std::string> warnings, errors;
};

Notification reminder(WallTime at, std::string title = "Fish & <Chips>",
                      std::string text = "a < b & \"c\" > d") {
    Notification n;
    n.title = std::move(title);
    n.text = std::move(text);
    n.fireTime = at;
    return n;
}

std::string unescape(std::string s) {
    // &amp; has to come last: "&amp;lt;" stands for the text "&lt;", and undoing the ampersand
    // first would turn it on into "<". Each entity becomes one character and the search goes on
    // behind it, so a restored ampersand is not read a second time.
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
    const ReminderId id = service->schedule(reminder(now + 5h), "default_channel");
    ASSERT_GT(id, 0);

    ASSERT_TRUE(pump([&] { return !server->timers.empty(); }, service.get()));
    const auto& timer = server->timers[0];
    EXPECT_EQ(timer.unit, "orbital-bloom-reminder-" + std::to_string(id) + ".timer");
    EXPECT_EQ(timer.service, "orbital-bloom-reminder-" + std::to_string(id) + ".service");
    EXPECT_EQ(timer.calendar, "2027-03-28 01:30:00 UTC");
    EXPECT_EQ(timer.command, service->deliveryCommand(id));

    now += 5h;
    ASSERT_TRUE(pump([&] { return !server->shown.empty(); }, service.get()));
    // The wait above ends at the first notification; these extra rounds give a second one the
    // chance to appear before the count is checked.
    settle(service.get());
    ASSERT_EQ(server->shown.size(), 1u);
    EXPECT_EQ(server->shown[0].summary, "Fish & <Chips>");
    // The two checks belong together: the body must differ from the raw text, and undoing the
    // entities once must give that text back, so it was escaped exactly once. The summary above is
    // compared raw, as titles are sent without escaping.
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
    const ReminderId id = service->schedule(reminder(now + 5h), "default_channel");
    now += 5h;
    ASSERT_TRUE(pump([&] { return heard == 1; }, service.get()));

    // The game has already shown the reminder; the program started by the timer must learn that
    // from the save and end without a second notification.
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(
        pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, service.get(), &timer));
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
    const ReminderId id =
        service->schedule(reminder(now + 5h, "Come back", "Your planet waits"), "default_channel");

    // The delivery program has no clock and shows the reminder at once, though `now` is still five
    // hours short of its time. That lets the test put the timer first without a race.
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(pump([&] { return server->shown.size() == 1; }, service.get(), &timer));
    EXPECT_EQ(server->shown[0].actions, (std::vector<std::string>{"default", "Open"}));
    // Now the reminder falls due for the game too: it must tell its subscriber but not send a
    // second notification. The delivery program keeps running, waiting for a click.
    now += 5h;
    settle(service.get(), &timer);
    EXPECT_EQ(server->shown.size(), 1u) << "shown once";
    EXPECT_EQ(heard, 1) << "it arrived while the game ran";

    // The player clicks it: the game opens with this reminder as its intent.
    server->click(server->shown[0].id);
    ASSERT_TRUE(pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, nullptr, &timer));
    EXPECT_EQ(timer.outcome(), ReminderDelivery::Outcome::Opened);
    EXPECT_EQ(timer.gameCommand(),
              (std::vector<std::string>{"/opt/game/orbital-bloom", "--opened-by-reminder", std::to_string(id),
                                        "--data-dir", folder.path().string()}));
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
    ASSERT_TRUE(pump([&] { return server->timers.size() == 2; }, service.get()));
    // Late answers from the bus are handled here, before counting starts.
    settle(service.get());
    test::AllocationScope scope;
    // Polls directly and not through pump, whose calls into the server could be counted as well.
    for (int i = 0; i < 300; ++i)
        service->poll();
    EXPECT_EQ(scope.count(), 0u);
}

TEST_F(DesktopReminderBus, ADismissedReminderEndsTheTimersProgram) {
    startServer();
    // The service is a temporary and is gone after this line, so the delivery program works from
    // the saved row with no game running.
    const ReminderId id = openService()->schedule(reminder(now + 5h), "default_channel");
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(pump([&] { return server->shown.size() == 1; }, nullptr, &timer));
    server->close(server->shown[0].id);
    ASSERT_TRUE(pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, nullptr, &timer));
    EXPECT_EQ(timer.outcome(), ReminderDelivery::Outcome::Closed);
}

TEST_F(DesktopReminderBus, LaunchReArmsFutureRemindersOnly) {
    startServer();
    ReminderId soon = 0, later = 0;
    {
        auto first = openService();
        soon = first->schedule(reminder(now + 1h), "default_channel");
        later = first->schedule(reminder(now + 5h), "default_channel");
        ASSERT_TRUE(pump([&] { return server->timers.size() == 2; }, first.get()));
    }
    // Forgets what the first launch asked for, so that the list below holds only the second
    // launch's requests.
    server->timers.clear();
    now += 2h;
    auto second = openService();
    // Waiting for one timer would stop before a wrong second one could show up; a fixed number of
    // rounds catches it. After two hours `soon` is an hour overdue and `later` three hours ahead.
    settle(second.get());
    ASSERT_EQ(server->timers.size(), 1u);
    EXPECT_EQ(server->timers[0].unit, ReminderTimers::unitName(later) + ".timer");
    (void)soon;
}

TEST_F(DesktopReminderBus, ABusWithoutTheServicesGivesOneWarningAndInGameDelivery) {
    // The full stop in the last text matters: with both services missing, the message goes on with
    // a semicolon at that place, so the last case cannot pass on the first case's warning.
    const struct {
        const char* name;
        bool notifications, userManager;
        const char* expected;
    } cases[] = {
        {"nothing on the bus", false, false,
         "no notification service on the session bus; no systemd user manager"},
        {"no user manager", true, false, "no systemd user manager"},
        {"no notification service", false, true, "no notification service on the session bus."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        // Owning no name, the server still gives the loop a socket to wait on.
        startServer(c.notifications, c.userManager);
        auto service = openService();
        int heard = 0;
        service->subscribe([&](const ReceivedNotification&) { ++heard; });
        service->schedule(reminder(now + 5h), "default_channel");
        now += 5h;
        ASSERT_TRUE(pump([&] { return heard == 1; }, service.get()));
        settle(service.get());
        EXPECT_EQ(heard, 1);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.expected), std::string::npos) << warnings[0];
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(server->shown.size(), c.notifications ? 1u : 0u);
    }
}

// Rows as a damaged, edited or very old file may hold them: an identifier past 32 bits keeps its
// every bit in the unit name and on delivery; a time that is not a second between 2000 and 2200 is
// never turned into one (the year 9999 overflowed the conversion); texts with markup and control
// characters reach the desktop and the game as they were saved.
TEST_F(DesktopReminderBus, SavedRowsAreTakenForWhatTheyAre) {
    startServer();
    openService().reset(); // the game made its table
    const std::int64_t soon =
        std::chrono::duration_cast<std::chrono::seconds>((now + 1h).time_since_epoch()).count();
    const std::string due = std::to_string(soon);
    // 4294967301 is 2 to the 32 plus 5 and 2147483655 is 2 to the 31 plus 7, so in signed 32 bits
    // the first would become 5 and the second negative. 7258118401 is one second past the start of
    // 2200. Three of the eleven rows are kept, which leaves the eight that the warning counts.
    const struct {
        const char* name;
        std::string values;
        ReminderId id;
        bool kept;
    } rows[] = {
        {"past 32 bits", "4294967301, " + due + ", '<b>Fish</b> & chips', 'a < b', 'default_channel'",
         4294967301, true},
        {"past 31 bits",
         "2147483655, " + due +
             ", 'Tab\there', 'line' || char(10) || 'two' || char(27) || '[31m', 'default_channel'",
         2147483655, true},
        {"2 to the 62", "4611686018427387904, " + due + ", 't', 'b', 'default_channel'", 4611686018427387904,
         true},
        {"the year 9999", "7, 253402300799, 't', 'b', 'default_channel'", 7, false},
        {"before 2000", "8, -1, 't', 'b', 'default_channel'", 8, false},
        {"just past 2200", "9, 7258118401, 't', 'b', 'default_channel'", 9, false},
        {"a time as text", "10, 'soon', 't', 'b', 'default_channel'", 10, false},
        {"a time as a real", "11, 1806183000.5, 't', 'b', 'default_channel'", 11, false},
        {"no time", "12, NULL, 't', 'b', 'default_channel'", 12, false},
        {"identifier 0", "0, " + due + ", 't', 'b', 'default_channel'", 0, false},
        {"a negative identifier", "-5, " + due + ", 't', 'b', 'default_channel'", -5, false},
    };
    // Rows with a NULL time need the NOT NULL rule gone, as in a file edited by hand.
    {
        // Edits the table's stored definition directly. A connection keeps the schema it has read,
        // so the change counts for the connections that plantRow opens afterwards.
        sqlite3* database = nullptr;
        sqlite3_open((folder / "prefs.db").c_str(), &database);
        sqlite3_exec(
            database,
            "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = replace(sql, 'fire_at INTEGER NOT "
            "NULL', 'fire_at INTEGER') WHERE name = 'reminders'; PRAGMA writable_schema=OFF;",
            nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    for (const auto& row : rows)
        plantRow(row.values);

    auto service = openService();
    std::vector<ReceivedNotification> received;
    service->subscribe([&](const ReceivedNotification& r) { received.push_back(r); });
    ASSERT_TRUE(pump([&] { return server->timers.size() == 3; }, service.get()));
    ASSERT_EQ(warnings.size(), 1u) << "one warning for every damaged row";
    EXPECT_NE(warnings[0].find("8 saved reminder(s)"), std::string::npos) << warnings[0];
    std::vector<std::string> units;
    for (const auto& timer : server->timers)
        units.push_back(timer.unit);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string unit = "orbital-bloom-reminder-" + std::to_string(row.id) + ".timer";
        EXPECT_EQ(std::count(units.begin(), units.end(), unit), row.kept ? 1 : 0);
        if (row.kept)
            EXPECT_EQ(stateOf(row.id), "pending");
        else
            EXPECT_NE(stateOf(row.id), "pending") << "dropped (and a row without a sane time forgotten)";
    }

    now += 1h;
    ASSERT_TRUE(pump([&] { return received.size() == 3; }, service.get()));
    settle(service.get());
    ASSERT_EQ(server->shown.size(), 3u);
    // All three are due in the same second and come in order of identifier, not in the order they
    // were planted, where 4294967301 was first.
    EXPECT_EQ(received[0].id, 2147483655);
    EXPECT_EQ(received[0].title, "Tab\there");
    EXPECT_EQ(received[0].text, "line\ntwo\x1b[31m");
    EXPECT_EQ(received[1].id, 4294967301);
    EXPECT_EQ(server->shown[1].summary, "<b>Fish</b> & chips");
    EXPECT_EQ(unescape(server->shown[1].body), "a < b");
    EXPECT_EQ(received[2].id, 4611686018427387904);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesktopReminderBus, UsedUpIdentifiersAreAWarningNotSilence) {
    startServer();
    openService().reset();
    // 2 to the 63 minus 1 is the largest identifier a signed 64-bit column can hold, so no higher
    // one is left for the next reminder.
    plantRow("9223372036854775807, 1806179400, 't', 'b', 'default_channel'");
    auto service = openService();
    // 0 means that nothing was scheduled. Two failures in a row give one warning.
    EXPECT_EQ(service->schedule(reminder(now + 5h), "default_channel"), 0);
    EXPECT_EQ(service->schedule(reminder(now + 5h), "default_channel"), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("identifiers"), std::string::npos) << warnings[0];
}

// systemd expands "$NAME" and "${NAME}" in the command a timer runs, reading "$$" as one "$";
// what it runs must be the game's own arguments, byte for byte, whatever the folder is named.
std::string asTheManagerRunsIt(const std::string& sent) {
    std::string run;
    // Dollar signs are taken in pairs: four become two, and "$${HOME}" gives "${HOME}". A single
    // one fails the test and is left out of the result.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (sent[i] != '$') {
            run += sent[i];
        } else if (i + 1 < sent.size() && sent[i + 1] == '$') {
            run += '$';
            ++i;
        } else {
            ADD_FAILURE() << "a lone $ would be expanded in " << sent;
        }
    }
    return run;
}

TEST_F(DesktopReminderBus, TheTimersCommandReachesTheGameByteForByte) {
    startServer();
    // The helper above changes only dollar signs, so percent signs must be sent as they are: "%%"
    // stays two characters. The save stays in the plain folder; these names only set the data
    // directory.
    for (const char* name :
         {"${HOME}", "$X", "%h", "%%", "two words", "it's \"quoted\"", "new\nline", "$$"}) {
        SCOPED_TRACE(name);
        server->timers.clear();
        DesktopNotificationSettings s;
        s.database = folder / "prefs.db";
        s.program = "/opt/game/orbital-bloom";
        s.dataDirectory = (folder / name).string();
        s.clock = [this] { return now; };
        DesktopNotificationService service(std::move(s));
        const ReminderId id = service.schedule(reminder(now + 5h), "default_channel");
        ASSERT_TRUE(pump([&] { return !server->timers.empty(); }, &service));
        service.cancelPending(); // not armed again by the next case's start
        std::vector<std::string> run;
        for (const std::string& argument : server->timers[0].command)
            run.push_back(asTheManagerRunsIt(argument));
        EXPECT_EQ(run, service.deliveryCommand(id));
        EXPECT_EQ(run.back(), (folder / name).string());
    }
}

TEST_F(DesktopReminderBus, AReminderTheServiceRefusesStaysPendingAndTheWarningNamesTheAnswer) {
    startServer();
    server->notifyError = "org.example.Error.Full";
    auto service = openService();
    int heard = 0;
    service->subscribe([&](const ReceivedNotification&) { ++heard; });
    const ReminderId id = service->schedule(reminder(now + 5h), "default_channel");
    now += 5h;
    ASSERT_TRUE(pump([&] { return !warnings.empty(); }, service.get()));
    settle(service.get());
    EXPECT_NE(warnings[0].find("org.example.Error.Full"), std::string::npos) << warnings[0];
    EXPECT_EQ(stateOf(id), "pending");
    EXPECT_EQ(heard, 0) << "it did not arrive";
    EXPECT_TRUE(server->stopped.empty()) << "its timer may still show it";

    // The timer's program meets the same answer: the reminder stays pending, the exit is a failure.
    warnings.clear();
    ReminderDelivery timer(deliverySettings(id));
    ASSERT_TRUE(pump([&] { return timer.outcome() != ReminderDelivery::Outcome::Running; }, nullptr, &timer));
    EXPECT_EQ(timer.outcome(), ReminderDelivery::Outcome::Failed);
    EXPECT_EQ(stateOf(id), "pending");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("org.example.Error.Full"), std::string::npos) << warnings[0];
}

TEST_F(DesktopReminderBus, ASlowServiceIsReportedAsSlow) {
    startServer();
    server->answersCapabilities = false;
    // Must be set before openService copies it. 200 ms fits well inside the 3 s or so of pump, and
    // it is real time that counts: `now` stands still in this test.
    answerTime = 200ms;
    auto service = openService();
    ASSERT_TRUE(pump([&] { return !warnings.empty(); }, service.get()));
    EXPECT_NE(warnings[0].find("did not answer within 0.2 s"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("no notification service"), std::string::npos) << warnings[0];
}

} // namespace
} // namespace ob

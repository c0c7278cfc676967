// The desktop service where there is no session bus: one warning, never an error, reminders
// kept in the database and delivered in the game when they fall due; at the next launch future
// reminders stay and overdue ones are dropped; the reminder that opened the game is its intent.
#include "platform/notifications/desktop/DesktopNotificationService.h"

#include "PrivateSessionBus.h"
#include "engine/core/Log.h"
#include "platform/notifications/desktop/NotificationMarkup.h"
#include "platform/notifications/desktop/ReminderDelivery.h"
#include "platform/notifications/desktop/ReminderTable.h"
#include "platform/notifications/desktop/ReminderTimers.h"
#include "platform/prefs/FileContents.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace ob {
namespace {

using namespace std::chrono_literals;

// Collects log lines in order for as long as it lives, then puts the previous sink back. The sink
// holds this object's address, so the object must not be copied or moved. The tests make it before
// the service, so it is destroyed after the service and also catches what is logged while the
// service starts and closes.
struct CapturedLog {
    CapturedLog() {
        previous = Log::setSink([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~CapturedLog() { Log::setSink(previous); }
    int count(LogLevel level) const {
        int n = 0;
        for (const auto& [l, t] : lines)
            n += l == level;
        return n;
    }
    Log::Sink previous;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// Time that moves only when a test changes `now`. The returned function reads `now` through this
// object's address at each call, so a service that already runs sees the change, and the clock has
// to outlive that service.
struct Clock {
    WallTime now = WallTime(std::chrono::seconds(1'800'000'000));
    std::function<WallTime()> function() {
        return [this] { return now; };
    }
};

// Database and data directory lie in the same temporary folder, so two calls with one folder give
// two services the same reminders; the tests play a second launch that way.
DesktopNotificationSettings settingsFor(const test::TemporaryFolder& folder, Clock& clock) {
    DesktopNotificationSettings s;
    s.database = folder / "prefs.db";
    s.program = "/opt/game/orbital-bloom";
    s.dataDirectory = folder.path().string();
    s.clock = clock.function();
    return s;
}

Notification reminder(WallTime at) {
    Notification n;
    n.title = "Come back";
    n.text = "Your planet waits";
    n.fireTime = at;
    return n;
}

TEST(DesktopNotificationService, WithoutASessionBusRemindersComeInTheGameOnly) {
    test::NoSessionBus noBus;
    test::TemporaryFolder folder;
    CapturedLog log;
    Clock clock;
    DesktopNotificationService service(settingsFor(folder, clock));
    std::vector<ReceivedNotification> received;
    service.subscribe([&](const ReceivedNotification& r) { received.push_back(r); });

    const ReminderId first = service.schedule(reminder(clock.now + 5h), "default_channel");
    const ReminderId second = service.schedule(reminder(clock.now + 6h), "default_channel");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    for (int i = 0; i < 3; ++i)
        service.poll();
    EXPECT_TRUE(received.empty());

    // This reaches the first reminder's time exactly, so a reminder is due when the clock equals
    // its time, not only after it. The second poll would expose a repeated delivery; the other
    // reminder is still an hour away.
    clock.now += 5h;
    service.poll();
    service.poll();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, first);
    EXPECT_EQ(received[0].title, "Come back");
    EXPECT_EQ(received[0].text, "Your planet waits");
    EXPECT_EQ(received[0].channel, "default_channel");

    // Two reminders and five polls without a bus still make a single warning.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].second.find("no session bus"), std::string::npos) << log.lines[0].second;
}

TEST(DesktopNotificationService, AtLaunchFutureRemindersStayAndOverdueOnesAreDropped) {
    test::NoSessionBus noBus;
    test::TemporaryFolder folder;
    CapturedLog log;
    Clock clock;
    ReminderId soon = 0, later = 0;
    {
        // The scope closes the first service before the second opens the same database, as when
        // the game quits and starts again.
        DesktopNotificationService first(settingsFor(folder, clock));
        soon = first.schedule(reminder(clock.now + 1h), "default_channel");
        later = first.schedule(reminder(clock.now + 5h), "default_channel");
    }
    // Two hours on, the one-hour reminder is an hour overdue and the five-hour one is three hours
    // ahead; adding 3h below lands exactly on the latter.
    clock.now += 2h;
    DesktopNotificationService second(settingsFor(folder, clock));
    std::vector<ReminderId> received;
    second.subscribe([&](const ReceivedNotification& r) { received.push_back(r.id); });
    second.poll();
    EXPECT_TRUE(received.empty()) << "the overdue one is not shown late";
    clock.now += 3h;
    second.poll();
    EXPECT_EQ(received, std::vector<ReminderId>{later});

    std::string error;
    // Read through a separate table on the same file: a dropped or shown reminder keeps its row,
    // marked by its state.
    auto table = ReminderTable::open(folder / "prefs.db", error);
    EXPECT_EQ(table->find(soon)->state, ReminderTable::State::Dropped);
    EXPECT_EQ(table->find(later)->state, ReminderTable::State::Shown);
}

TEST(DesktopNotificationService, CancelledRemindersNeverCome) {
    test::NoSessionBus noBus;
    test::TemporaryFolder folder;
    CapturedLog log;
    Clock clock;
    DesktopNotificationService service(settingsFor(folder, clock));
    int calls = 0;
    service.subscribe([&](const ReceivedNotification&) { ++calls; });
    service.schedule(reminder(clock.now + 1h), "default_channel");
    service.cancelPending();
    clock.now += 2h;
    service.poll();
    EXPECT_EQ(calls, 0);
    // Due three hours after the start and polled at four; a count of one means that this reminder
    // came and the cancelled one did not come with it.
    const ReminderId next = service.schedule(reminder(clock.now + 1h), "default_channel");
    clock.now += 2h;
    service.poll();
    EXPECT_EQ(calls, 1) << "reminders scheduled after the cancel still come (" << next << ")";
}

TEST(DesktopNotificationService, TheReminderThatOpenedTheGameIsItsIntent) {
    test::NoSessionBus noBus;
    test::TemporaryFolder folder;
    CapturedLog log;
    Clock clock;
    ReminderId id = 0;
    {
        DesktopNotificationService first(settingsFor(folder, clock));
        id = first.schedule(reminder(clock.now + 1h), "default_channel");
        EXPECT_FALSE(first.lastIntent());
    }
    // The clock has not moved, so the reminder is neither due nor shown yet; the intent depends on
    // the saved row and its identifier, not on a delivery.
    auto settings = settingsFor(folder, clock);
    settings.openedBy = id;
    DesktopNotificationService opened(settings);
    const auto intent = opened.lastIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->id, id);
    EXPECT_EQ(intent->title, "Come back");
    EXPECT_EQ(intent->channel, "default_channel");

    settings.openedBy = id + 100;
    EXPECT_FALSE(DesktopNotificationService(settings).lastIntent()) << "an unknown reminder opens nothing";
}

TEST(DesktopNotificationService, TimerNamesCalendarTimesAndCommands) {
    EXPECT_EQ(ReminderTimers::unitName(7), "orbital-bloom-reminder-7");
    // 2027-03-28 01:30 UTC is 03:30 summer time in Berlin: the calendar is in UTC whatever the zone.
    EXPECT_EQ(ReminderTimers::calendarTime(WallTime(std::chrono::seconds(1'806'197'400))),
              "2027-03-28 01:30:00 UTC");

    test::NoSessionBus noBus;
    test::TemporaryFolder folder;
    CapturedLog log;
    Clock clock;
    // Reminder 7 was never scheduled here: the command is put together from the settings and the
    // identifier, without a saved row.
    DesktopNotificationService service(settingsFor(folder, clock));
    EXPECT_EQ(service.deliveryCommand(7),
              (std::vector<std::string>{"/opt/game/orbital-bloom", "--deliver-reminder", "7", "--data-dir",
                                        folder.path().string()}));
}

TEST(NotificationMarkup, EscapesWhatMarkupReads) {
    // The ampersands that the escaping adds must not be escaped again: a less-than sign becomes
    // &lt; and not &amp;lt;.
    EXPECT_EQ(escapeNotificationMarkup("Fish & <b>Chips</b> \"now\" it's"),
              "Fish &amp; &lt;b&gt;Chips&lt;/b&gt; &quot;now&quot; it&#39;s");
    EXPECT_EQ(escapeNotificationMarkup("Планета ждёт"), "Планета ждёт");
}

// The timer's program opens the save as the game does: it never makes one, and it leaves a file
// of another program as it found it (no WAL switch, no tables of its own), with an error and a
// failing exit; a reminder that is not there is one info line.
TEST(ReminderDelivery, OpensOnlyTheGamesOwnSaveAndChangesNothingElse) {
    test::NoSessionBus noBus;
    test::TemporaryFolder folder;
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "foreign.db").c_str(), &database), SQLITE_OK);
        sqlite3_exec(database, "PRAGMA application_id=42; CREATE TABLE notes(text)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(database);
    }
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "unmarked.db").c_str(), &database), SQLITE_OK);
        // This file has a table with the right name but leaves the application id at SQLite's
        // default of 0, so a matching table alone must not be enough.
        sqlite3_exec(database, "CREATE TABLE reminders(id INTEGER PRIMARY KEY)", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    SqlitePreferenceStore::open(folder / "game.db");
    // 4294967301 is 2 to the 32 plus 5; cut to 32 bits it would read 5, so the last message also
    // shows that the identifier keeps all its bits.
    const struct {
        const char* name;
        const char* file;
        ReminderDelivery::Outcome outcome;
        LogLevel level;
        const char* says;
    } cases[] = {
        {"no save", "missing.db", ReminderDelivery::Outcome::Refused, LogLevel::Error, "cannot be shown"},
        {"another program's file", "foreign.db", ReminderDelivery::Outcome::Refused, LogLevel::Error,
         "application id 42"},
        {"a file without the game's mark", "unmarked.db", ReminderDelivery::Outcome::Refused, LogLevel::Error,
         "mark"},
        {"the game's save without that reminder", "game.db", ReminderDelivery::Outcome::NotShown,
         LogLevel::Info, "Reminder 4294967301 is not in the saved data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = test::folderEntries(folder.path());
        const std::string bytes = test::readFile(folder / c.file);
        CapturedLog log;
        ReminderDelivery delivery(
            {folder / c.file, "/opt/game/orbital-bloom", folder.path().string(), 4294967301});
        // No step() is called: the refusal and the missing reminder are both settled by the
        // constructor.
        EXPECT_EQ(delivery.outcome(), c.outcome);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, c.level);
        EXPECT_NE(log.lines[0].second.find(c.says), std::string::npos) << log.lines[0].second;
        // The last case opens the game's own save, so the checks for an untouched folder and file
        // cover the refused ones only.
        if (c.outcome != ReminderDelivery::Outcome::Refused) continue;
        // A new name in the listing would be a save made for missing.db, or a -wal or -shm file
        // beside one of the others.
        EXPECT_EQ(test::folderEntries(folder.path()), before) << "no file made, no journal switched";
        EXPECT_EQ(test::readFile(folder / c.file), bytes) << "the file as it was";
    }
}

} // namespace
} // namespace ob

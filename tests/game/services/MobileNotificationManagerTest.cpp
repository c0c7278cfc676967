// The reminder component against the recording notification service: language, the channel and
// reminder records, fire times across time zones and summer time, repeated starts of the scene,
// the received-notification log message, the opening intent and the reminders switch.
#include "game/services/MobileNotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Toggle.h"
#include "game/menus/Settings.h"
#include "game/saved/SavedKeys.h"
#include "platform/language/SystemLanguage.h"
#include "support/GameWorld.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace ob::game {
namespace {

using test::GameWorld;

// Starts the reminder component in a scene and reads back what reached the world's recording
// notification service and log. The component acts on the first frame after a load, so a test sets
// the clock, language or launch intent first, then loads, runs a frame and looks. This builder
// makes a scene with only the reminder object; the last tests use the real Game scene instead.
// Tests that load repeatedly in one world let the service's records add up across starts.
void build(Scene& scene) {
    auto& m = scene.createObject("Reminder").addComponent<MobileNotificationManager>();
    // Each language's reminder carries its code ("en title", "ru text"), so a crossed one shows.
    for (Language language : gameLanguages()) {
        const std::string code(SystemLanguage::code(language));
        m.tuning.titles[language] = code + " title";
        m.tuning.texts[language] = code + " text";
    }
}

// Searches the current scene on each call, so it must be called again after a load rather than its
// reference kept. A missing component throws, which GoogleTest reports as a failure of that test.
MobileNotificationManager& manager(GameWorld& world) {
    MobileNotificationManager* found = world.scene().findComponent<MobileNotificationManager>();
    if (!found) throw std::runtime_error("no MobileNotificationManager in the scene");
    return *found;
}

// Sets TZ for the life of the object; the previous zone comes back afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; localtime_r is not required to do so by itself.
        tzset();
    }
    ~TimeZone() {
        // A TZ that was not set is removed again, since an empty value would not mean the same.
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// Reads the fields in the process's current zone, so a TimeZone must be alive around the call.
WallTime localTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: June 2027 is year 127, month 5.
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = hour, t.tm_min = minute;
    // Lets mktime work out whether summer time applies; 0 would put summer dates an hour out.
    t.tm_isdst = -1;
    return WallClock::from_time_t(std::mktime(&t));
}

std::string formatLocal(WallTime time) {
    const std::time_t t = WallClock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // The zone's abbreviation is part of the text, so a result on the wrong side of a summer time
    // change differs even where the hour agrees.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local);
    return text;
}

TEST(MobileNotificationManager, ChoosesTitleAndTextByDeviceLanguage) {
    // Regional locales show that the region does not matter; ja_JP has no texts of its own and
    // falls back to English.
    const struct {
        const char* locale;
        const char* title;
        const char* text;
    } cases[] = {
        {"en_GB", "en title", "en text"}, {"es_ES", "es title", "es text"}, {"fr_FR", "fr title", "fr text"},
        {"de_DE", "de title", "de text"}, {"ru_RU", "ru title", "ru text"}, {"pt_BR", "pt title", "pt text"},
        {"it_IT", "it title", "it text"}, {"nl_NL", "nl title", "nl text"}, {"ja_JP", "en title", "en text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A new world for each case, so its record holds that case's reminder and no other.
        GameWorld world;
        // Set before the load, because the title and text are chosen when the component starts.
        SystemLanguage::setOverride(SystemLanguage::fromLocale(c.locale));
        world.load(build);
        world.frames(1);
        EXPECT_EQ(manager(world).title(), c.title);
        EXPECT_EQ(manager(world).text(), c.text);
        ASSERT_EQ(world.notifications().scheduled().size(), 1u);
        EXPECT_EQ(world.notifications().scheduled()[0].notification.title, c.title);
        EXPECT_EQ(world.notifications().scheduled()[0].notification.text, c.text);
    }
}

TEST(MobileNotificationManager, StartRegistersTheChannelAndSchedulesOneReminderFiveHoursAhead) {
    GameWorld world;
    const WallTime start = WallClock::from_time_t(1'800'000'000);
    // Fixes the clock, so the fire time can be compared exactly with start plus five hours.
    world.notifications().setNow(start);
    world.load(build);
    EXPECT_TRUE(world.notifications().channels().empty()) << "nothing happens before start";
    world.frames(1);

    ASSERT_EQ(world.notifications().channels().size(), 1u);
    const NotificationChannel& channel = world.notifications().channels()[0];
    EXPECT_EQ(channel.id, "default_channel");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 3);
    // The joined condition is false only if all four flags are off.
    EXPECT_FALSE(channel.canBypassDoNotDisturb || channel.canShowBadge || channel.enableLights ||
                 channel.enableVibration);
    EXPECT_EQ(channel.lockScreenVisibility, 0);
    EXPECT_TRUE(channel.vibrationPattern.empty());
    EXPECT_EQ(manager(world).defaultNotificationChannel().id, "default_channel");

    ASSERT_EQ(world.notifications().scheduled().size(), 1u);
    const auto& sent = world.notifications().scheduled()[0];
    EXPECT_EQ(sent.channel, "default_channel");
    EXPECT_EQ(sent.notification.smallIcon, "app_icon_small");
    EXPECT_EQ(sent.notification.largeIcon, "app_icon_large");
    EXPECT_EQ(sent.notification.fireTime, start + std::chrono::hours(5));
    EXPECT_EQ(manager(world).identifier(), sent.id);
    // Zero is what the component reports when it has scheduled nothing, so a real reminder must
    // differ from it.
    EXPECT_NE(sent.id, 0);
    EXPECT_EQ(world.notifications().subscriberCount(), 1);
}

// Five real hours later, read on the local clock: across midnight, and across both changes of
// summer time, where adding five to the local hour would be an hour out.
TEST(MobileNotificationManager, FireTimeIsFiveHoursLaterAsAnAbsoluteInstant) {
    // Berlin, 27 March 21:30 is 20:30 UTC; five hours on is 01:30 UTC, already 03:30 in summer
    // time, while adding to the local hour gives 02:30, which that night skips. On 30 October
    // 23:30 is 21:30 UTC, and 02:30 UTC reads 03:30 in winter time, not 04:30.
    const struct {
        const char* zone;
        int year, month, day, hour, minute;
        const char* expected;
    } cases[] = {
        {"UTC", 2027, 6, 10, 22, 30, "2027-06-11 03:30 UTC"},
        {"Europe/Berlin", 2027, 6, 10, 22, 30, "2027-06-11 03:30 CEST"},
        {"Europe/Berlin", 2027, 3, 27, 21, 30, "2027-03-28 03:30 CEST"},
        {"Europe/Berlin", 2027, 10, 30, 23, 30, "2027-10-31 03:30 CET"},
        {"America/New_York", 2027, 3, 13, 23, 0, "2027-03-14 05:00 EDT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        // Comes before the world and both conversions: localTime and formatLocal must use the same
        // zone. Declared first, it is also undone last.
        TimeZone zone(c.zone);
        GameWorld world;
        world.notifications().setNow(localTime(c.year, c.month, c.day, c.hour, c.minute));
        world.load(build);
        world.frames(1);
        ASSERT_EQ(world.notifications().scheduled().size(), 1u);
        EXPECT_EQ(formatLocal(world.notifications().scheduled()[0].notification.fireTime), c.expected);
    }
}

// A headless soak starts the scene thousands of times; the service's record of it stays bounded
// and keeps the newest reminder, still delivered when due.
TEST(MobileNotificationManager, ThousandsOfStartsKeepABoundedRecordAndTheNewestReminder) {
    GameWorld world;
    world.notifications().setNow(WallClock::from_time_t(1'800'000'000));
    // One world for all the starts, so it is the service's own limit that keeps the record short.
    for (int visit = 0; visit < 1000; ++visit) {
        world.load(build, "Reminders");
        world.frames(1);
    }
    // Equality, not just an upper bound: the record has filled up and then stopped growing.
    EXPECT_EQ(world.notifications().scheduled().size(), RecordingNotificationService::kHistory);
    EXPECT_EQ(world.notifications().channels().size(), RecordingNotificationService::kHistory);
    // The last entry belongs to the latest start, so it is the older ones that were dropped.
    EXPECT_EQ(world.notifications().scheduled().back().id, manager(world).identifier());

    // One hour past the newest reminder's five, so it is due when poll runs.
    world.notifications().advanceClock(std::chrono::hours(6));
    world.notifications().poll();
    EXPECT_TRUE(world.notifications().scheduled().back().delivered);
}

TEST(MobileNotificationManager, EveryStartSchedulesAnotherReminderAndLeavesNoHandlerBehind) {
    GameWorld world;
    world.load(build, "Reminders");
    world.frames(1);
    // Copied out before the reload, which removes the component it came from.
    const ReminderId first = manager(world).identifier();
    world.load(build, "Reminders");
    world.frames(1);
    const ReminderId second = manager(world).identifier();

    ASSERT_EQ(world.notifications().scheduled().size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_EQ(world.notifications().channels().size(), 2u) << "the channel is registered again";
    EXPECT_EQ(world.notifications().subscriberCount(), 1) << "the first scene's handler went with it";

    // Start-up messages are cleared, so the count below comes from the received notification
    // alone.
    world.clearLog();
    world.notifications().receive({second, "default_channel", "t", "b"});
    // A handler left from the first scene would make this two.
    EXPECT_EQ(world.countLevel(LogLevel::Info), 1);

    // Unloads with no new scene to follow, so the subscriber count must fall to zero.
    world.engine().unloadScene();
    EXPECT_EQ(world.notifications().subscriberCount(), 0);
    world.notifications().receive({second, "default_channel", "t", "b"});
    EXPECT_EQ(world.countLevel(LogLevel::Info), 1) << "no handler is left pointing at a removed component";
}

TEST(MobileNotificationManager, ReceivedNotificationWritesOneSixLineMessage) {
    GameWorld world;
    world.load(build);
    world.frames(1);
    world.clearLog();
    world.notifications().receive({42, "default_channel", "Come back", "Your planet waits"});
    // The whole text is compared at once, so the blank second line and the leading spaces count
    // too.
    EXPECT_EQ(world.countLog(LogLevel::Info, "Notification received : 42\n"
                                             "\n"
                                             " Notification received: \n"
                                             " .Title: Come back\n"
                                             " .Body: Your planet waits\n"
                                             " .Channel: default_channel"),
              1);
    // Counts messages of all levels, so nothing else may be written beside it.
    EXPECT_EQ(world.log().size(), 1u);
}

TEST(MobileNotificationManager, ReminderThatFallsDueWhileTheGameRunsIsLoggedOnce) {
    GameWorld world;
    world.notifications().setNow(WallClock::from_time_t(1'800'000'000));
    world.load(build);
    world.frames(1);
    world.clearLog();
    // One second short: the frames that follow have a chance to deliver too early.
    world.notifications().advanceClock(std::chrono::hours(5) - std::chrono::seconds(1));
    world.frames(2);
    EXPECT_EQ(world.countLevel(LogLevel::Info), 0);
    // Reaches exactly five hours, so a reminder is due at its fire time, not only after it.
    world.notifications().advanceClock(std::chrono::seconds(1));
    // More than one frame, so a second delivery of the same reminder would show.
    world.frames(3);
    ASSERT_EQ(world.countLevel(LogLevel::Info), 1);
    // Searching backwards from position 0 can match only at the very start, so 0 means the text
    // begins with this line.
    EXPECT_EQ(world.log()[0].text.rfind(
                  "Notification received : " + std::to_string(manager(world).identifier()) + "\n", 0),
              0u);
}

TEST(MobileNotificationManager, OpenedByANotificationLogsItOncePerStart) {
    GameWorld world;
    // Set before the load, as the component looks for it when it starts.
    world.notifications().setLaunchIntent(ReceivedNotification{3, "default_channel", "t", "b"});
    world.load(build, "Reminders");
    world.frames(2);
    EXPECT_EQ(world.countLog(LogLevel::Info, "App was opened with notification!"), 1);
    world.load(build, "Reminders");
    world.frames(2);
    // The log is not cleared in between: two is one message from each start, and the intent is
    // still there for the second.
    EXPECT_EQ(world.countLog(LogLevel::Info, "App was opened with notification!"), 2);

    // A separate world with no launch intent set, to show that the message depends on it.
    GameWorld plain;
    plain.load(build);
    plain.frames(2);
    EXPECT_EQ(plain.countLog(LogLevel::Info, "App was opened with notification!"), 0);
}

TEST(MobileNotificationManager, RemindersSwitchCancelsPendingAndStopsScheduling) {
    GameWorld world;
    EXPECT_TRUE(MobileNotificationManager::remindersEnabled()) << "on by default";
    world.load(build, "Reminders");
    world.frames(1);
    // A static call, made while the first start's reminder is still pending; it saves the choice
    // and cancels that reminder.
    MobileNotificationManager::setRemindersEnabled(false);
    EXPECT_EQ(load(keys::reminders), 0);
    ASSERT_EQ(world.notifications().scheduled().size(), 1u);
    // Cancelling marks the entry and leaves it in the record, so later counts still include it.
    EXPECT_TRUE(world.notifications().scheduled()[0].cancelled);

    world.load(build, "Reminders");
    world.frames(1);
    EXPECT_EQ(world.notifications().scheduled().size(), 1u) << "no reminder while the switch is off";
    // The new component holds no reminder, only the zero that stands for none.
    EXPECT_EQ(manager(world).identifier(), 0);
    // The channel is registered at each start, whatever the switch says.
    EXPECT_EQ(world.notifications().channels().size(), 2u);

    MobileNotificationManager::setRemindersEnabled(true);
    world.load(build, "Reminders");
    world.frames(1);
    // The cancelled entry and one new reminder, after the switch is back on and the scene has
    // started again.
    EXPECT_EQ(world.notifications().scheduled().size(), 2u);
}

TEST(MobileNotificationManager, GameSceneSchedulesTheReminder) {
    GameWorld world;
    world.loadGame();
    world.frames(1);
    ASSERT_NE(world.scene().findComponent<MobileNotificationManager>(), nullptr);
    ASSERT_EQ(world.notifications().scheduled().size(), 1u);
    // The scene's own wording, not a title from build, so this checks the texts the game really
    // carries.
    EXPECT_EQ(world.notifications().scheduled()[0].notification.title, "Your planet needs you!");
}

// The switch's row waits in the folded (inactive) settings panel.
Toggle* remindersSwitch() {
    // No settings panel in the scene gives null, as does a panel without the row; callers assert
    // on it before use.
    if (!Settings::Instance) return nullptr;
    std::vector<Toggle*> toggles;
    // The last argument includes inactive children; without it the folded panel would yield no
    // toggles.
    Settings::Instance->gameObject().getComponentsInChildren<Toggle>(toggles, true);
    // The toggle is recognised by the name of its parent row, so renaming that row breaks this
    // lookup.
    for (Toggle* t : toggles)
        if (const Transform* row = t->transform().parent(); row && row->gameObject().name() == "Reminders")
            return t;
    return nullptr;
}

TEST(MobileNotificationManager, TheSettingsPanelsRemindersSwitch) {
    GameWorld world;
    world.loadGame();
    world.frames(1);
    Toggle* toggle = remindersSwitch();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn()) << "on by default";
    ASSERT_EQ(world.notifications().scheduled().size(), 1u);

    // The effects are checked with no frame in between, so the switch must act within this call.
    toggle->setIsOn(false);
    EXPECT_TRUE(world.notifications().scheduled()[0].cancelled);
    EXPECT_EQ(load(keys::reminders), 0);

    world.loadGame();
    world.frames(1);
    // The first toggle went with its scene, so it has to be looked up again.
    Toggle* again = remindersSwitch();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isOn()) << "the switch shows the saved choice";
    // Still only the cancelled entry: the second start added none.
    EXPECT_EQ(world.notifications().scheduled().size(), 1u);
}

} // namespace
} // namespace ob::game

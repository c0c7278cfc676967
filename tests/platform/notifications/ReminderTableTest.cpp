// The reminder table: identifiers never handed out twice, even across runs; a reminder claimed
// by exactly one of two connections (the game and the timer's program); states kept on disk.
#include "platform/notifications/desktop/ReminderTable.h"

#include "platform/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

// Seconds after a moment in 2027, so every fire time lies in the range a row may hold.
constexpr std::int64_t kBase = 1'806'179'400;

// Turns a small offset into an absolute time: at(100) is 1'806'179'500 seconds after the clock's
// epoch.
WallTime at(int seconds) {
    return WallTime(std::chrono::seconds(kBase + seconds));
}

// The text is derived from the title, so a test can check both from one word: "c" gives "c text".
Notification reminder(const char* title, int seconds) {
    Notification n;
    n.title = title;
    n.text = std::string(title) + " text";
    n.fireTime = at(seconds);
    return n;
}

// A failed open is recorded as a test failure with its reason, but the null table is still
// returned and the caller goes on with it.
std::unique_ptr<ReminderTable> open(const std::filesystem::path& file) {
    std::string error;
    auto table = ReminderTable::open(file, error);
    EXPECT_TRUE(table) << error;
    return table;
}

TEST(ReminderTable, IdentifiersAreNeverReused) {
    test::TemporaryFolder folder;
    const auto file = folder / "prefs.db";
    ReminderId first = 0, second = 0;
    {
        // The inner block destroys the first table before the file is opened again, which stands
        // for a second run of the game.
        auto table = open(file);
        first = table->add(reminder("a", 100), "default_channel");
        second = table->add(reminder("b", 200), "default_channel");
        EXPECT_TRUE(table->durable());
    }
    auto table = open(file);
    // With both earlier reminders cancelled, none is pending when the third is added; its
    // identifier must still be above theirs.
    table->cancelPending();
    const ReminderId third = table->add(reminder("c", 300), "default_channel");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
    const auto row = table->find(third);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "c");
    EXPECT_EQ(row->text, "c text");
    EXPECT_EQ(row->channel, "default_channel");
    EXPECT_EQ(row->fireTime, at(300));
    EXPECT_EQ(row->state, ReminderTable::State::Pending);
}

TEST(ReminderTable, OnlyOneOfTwoConnectionsClaimsAReminder) {
    test::TemporaryFolder folder;
    auto game = open(folder / "prefs.db");
    // Two tables open on one file at the same time, so what one writes must be seen by the other.
    auto timer = open(folder / "prefs.db");
    const ReminderId id = game->add(reminder("a", 100), "default_channel");
    EXPECT_TRUE(timer->claim(id));
    // The first claim moved the row from Pending to Shown, so a further claim fails on either
    // connection, even the one that won.
    EXPECT_FALSE(game->claim(id));
    EXPECT_FALSE(timer->claim(id));
    EXPECT_EQ(game->find(id)->state, ReminderTable::State::Shown);

    const ReminderId cancelled = game->add(reminder("b", 100), "default_channel");
    const ReminderId dropped = game->add(reminder("c", 100), "default_channel");
    game->drop(dropped);
    // Only the row still pending is returned: the first reminder is already Shown and the third
    // was dropped just before.
    EXPECT_EQ(game->cancelPending(), std::vector<ReminderId>{cancelled});
    EXPECT_FALSE(timer->claim(cancelled));
    EXPECT_FALSE(timer->claim(dropped));
    EXPECT_EQ(timer->find(dropped)->state, ReminderTable::State::Dropped);
    EXPECT_TRUE(timer->pending().empty());
}

TEST(ReminderTable, FinishedRemindersAreForgottenAndTheirIdentifiersStayUsed) {
    test::TemporaryFolder folder;
    auto table = open(folder / "prefs.db");
    const ReminderId shown = table->add(reminder("shown", 100), "c");
    const ReminderId pending = table->add(reminder("pending", 100), "c");
    const ReminderId recent = table->add(reminder("recent", 500), "c");
    table->claim(shown);
    table->claim(recent);
    // The cutoff is held against the fire time, not the moment of the claim: both finished rows
    // were claimed just now, yet the one due at 100 goes and the one due at 500 stays. The pending
    // row due at 100 stays because of its state.
    table->forgetFinishedBefore(at(300));
    EXPECT_FALSE(table->find(shown));
    EXPECT_TRUE(table->find(pending)) << "a pending reminder is never forgotten";
    EXPECT_TRUE(table->find(recent));
    EXPECT_GT(table->add(reminder("next", 900), "c"), recent);
}

TEST(ReminderTable, AFileThatCannotBeOpenedIsReported) {
    test::TemporaryFolder folder;
    std::string error;
    // Neither parent folder exists, and open does not create them: it returns null and fills in
    // the reason.
    EXPECT_FALSE(ReminderTable::open(folder / "missing" / "deeper" / "prefs.db", error));
    EXPECT_FALSE(error.empty());
    // The table in memory works without a file, so it reports itself as not durable, and its
    // identifiers start at 1.
    auto memory = ReminderTable::inMemory();
    ASSERT_TRUE(memory);
    EXPECT_FALSE(memory->durable());
    EXPECT_EQ(memory->add(reminder("a", 1), "c"), 1);
}

} // namespace
} // namespace ob

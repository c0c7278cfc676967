// The notification service of a run: the desktop's own where the build has it and a player
// plays, the recording one headless, in autoplay and in builds without desktop reminders. The
// schedule is kept in the save only when the preference store writes it (`saveWritten`).
#pragma once

#include "app/Options.h"

#include <filesystem>
#include <memory>

namespace ob {
class NotificationService;
}

namespace ob::app {

std::unique_ptr<NotificationService>
createNotificationService(const Options& options, const std::filesystem::path& dataFolder, bool saveWritten);
// `--deliver-reminder N`: shows the reminder and waits for a click (which becomes the game,
// opened with that reminder) or for it to close. Returns the exit code: 1 when the save is
// missing or not the game's, or the notification service refused the reminder.
int deliverReminder(const Options& options, const std::filesystem::path& dataFolder);

} // namespace ob::app

// The notification service of a run: the desktop's own where the build has it and a player
// plays, the recording one headless, in autoplay and in builds without desktop reminders.
#pragma once

#include "app/Options.h"

#include <filesystem>
#include <memory>

namespace ob {
class NotificationService;
}

namespace ob::app {

std::unique_ptr<NotificationService> createNotificationService(const Options& options,
                                                               const std::filesystem::path& dataFolder);
// `--deliver-reminder N`: shows the reminder and waits for a click (which becomes the game,
// opened with that reminder) or for it to close. Returns the exit code.
int deliverReminder(const Options& options, const std::filesystem::path& dataFolder);

} // namespace ob::app

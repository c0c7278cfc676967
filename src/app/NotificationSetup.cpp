#include "app/NotificationSetup.h"

#include "engine/core/Log.h"
#include "platform/notifications/RecordingNotificationService.h"
#include "platform/prefs/DataDirectory.h"

#if OB_DESKTOP_NOTIFICATIONS
#include "platform/notifications/desktop/DesktopNotificationService.h"
#include "platform/notifications/desktop/ReminderDelivery.h"

#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <system_error>
#include <vector>

namespace ob::app {

#if OB_DESKTOP_NOTIFICATIONS
namespace {

// The link gives the full path of the running binary; when it cannot be read, the bare program
// name stands in.
std::string programPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("orbital-bloom") : self.string();
}

// A relative folder would mean another place to a process started from a different working
// directory. On failure the path stays as given.
std::string absoluteFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    return error ? folder.string() : absolute.string();
}

} // namespace
#endif

std::unique_ptr<NotificationService>
createNotificationService(const Options& options, const std::filesystem::path& dataFolder, bool saveWritten) {
#if OB_DESKTOP_NOTIFICATIONS
    if (!options.headless && !options.autoplay && options.screenshot.empty()) {
        DesktopNotificationSettings settings;
        // A save the store could not write (read-only, foreign, locked) is not written here either.
        if (saveWritten) settings.database = preferenceFile(dataFolder);
        settings.program = programPath();
        settings.dataDirectory = absoluteFolder(dataFolder);
        settings.openedBy = options.openedByReminder;
        return std::make_unique<DesktopNotificationService>(std::move(settings));
    }
#else
    (void)dataFolder;
    (void)saveWritten;
#endif
#if defined(__EMSCRIPTEN__)
    // A page cannot show anything once it is closed, so the browser build schedules reminders
    // on the recording service, which shows none.
    Log::info("Reminders are not available in the browser; the game schedules none.");
#endif
    auto recording = std::make_unique<RecordingNotificationService>();
    if (options.openedByReminder)
        recording->setLaunchIntent(ReceivedNotification{*options.openedByReminder, "", "", ""});
    return recording;
}

int deliverReminder(const Options& options, const std::filesystem::path& dataFolder) {
#if OB_DESKTOP_NOTIFICATIONS
    ReminderDelivery delivery(
        {preferenceFile(dataFolder), programPath(), absoluteFolder(dataFolder), *options.deliverReminder});
    // A reminder left in the tray for a day is not going to be clicked.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::hours(24);
    while (delivery.outcome() == ReminderDelivery::Outcome::Running &&
           std::chrono::steady_clock::now() < giveUp) {
        delivery.step();
        delivery.wait();
    }
    switch (delivery.outcome()) {
    case ReminderDelivery::Outcome::Opened:
        break;
    case ReminderDelivery::Outcome::Refused:
    case ReminderDelivery::Outcome::Failed:
        return 1;
    default:
        return 0;
    }
    // The game takes this process's place, so it stays in the timer's unit as its main process.
    const std::vector<std::string> command = delivery.gameCommand();
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::perror("orbital-bloom: cannot start the game for the reminder");
    return 1;
#else
    (void)options;
    (void)dataFolder;
    std::fputs("orbital-bloom: this build has no desktop reminders\n", stderr);
    return 2;
#endif
}

} // namespace ob::app

#include "pictures/PictureRun.h"

#include "app/Application.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <functional>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

namespace ob::test {

namespace fs = std::filesystem;

namespace {

// What a run hands back from its process.
struct RunReport {
    bool started = false;
    int exitCode = -1;
    bool hasMoment = false, hasPicture = false;
    double momentAt = 0, pictureAt = 0;
    TintReading tint;
};
static_assert(std::is_trivially_copyable_v<RunReport>);

const char* difficultyName(game::Difficulty difficulty) {
    switch (difficulty) {
    case game::Difficulty::Easy:
        return "easy";
    case game::Difficulty::Hard:
        return "hard";
    case game::Difficulty::Legendary:
        return "legendary";
    }
    return "";
}

app::Options baseOptions(const PictureCase& look, const fs::path& data) {
    app::Options o;
    o.seed = look.seed;
    o.autoplay = look.autoplay;
    o.difficulty = look.difficulty;
    o.scene = look.scene;
    o.language = look.language;
    o.mute = true;
    o.dataDirectory = data.string();
    return o;
}

std::string commandLine(const app::Options& o) {
    std::string line = " --seed " + std::to_string(*o.seed);
    if (o.autoplay) line += " --autoplay";
    if (o.difficulty) line += std::string(" --difficulty ") + difficultyName(*o.difficulty);
    if (!o.scene.empty()) line += " --scene '" + o.scene + "'";
    line += " --language " + o.language + " --mute --data-dir " + o.dataDirectory;
    return line;
}

// An empty data folder holding only the case's saved keys, written through the game's own store.
void prepareData(const PictureCase& look, const fs::path& data) {
    fs::remove_all(data);
    fs::create_directories(data);
    if (!look.savedData) return;
    auto store = SqlitePreferenceStore::open(preferenceFile(data));
    Preferences::setStore(store.get());
    look.savedData();
    store->checkpoint();
    Preferences::setStore(nullptr);
}

// One run of the game from a fresh data folder, to its end (the driver's or the screenshot's).
RunReport play(const PictureCase& look, app::Options options, PictureDriver& driver) {
    RunReport report;
    prepareData(look, options.dataDirectory);
    app::Application game(std::move(options));
    report.started = game.start();
    if (report.started) {
        game.addSystem(driver);
        while (game.frame()) {
        }
    }
    report.exitCode = game.finish();
    report.hasMoment = driver.momentAt().has_value();
    report.momentAt = driver.momentAt().value_or(0);
    report.hasPicture = driver.pictureAt().has_value();
    report.pictureAt = driver.pictureAt().value_or(0);
    report.tint = driver.tint();
    return report;
}

// Runs `body` in a process of its own, as a fresh start of the game would be: what one run leaves
// in the engine's and the game's static state (keys held, art handed to a GL context) stays there.
std::optional<RunReport> inOwnProcess(const std::function<RunReport()>& body, std::string& failure) {
    int channel[2];
    if (pipe(channel) != 0) {
        failure = "no pipe to the picture's process";
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const RunReport report = body();
        const bool sent = write(channel[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
        // Straight out: the test framework's exit handlers belong to the parent.
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    RunReport report;
    const bool received =
        child > 0 && read(channel[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (received) return report;
    failure = child < 0 ? std::string("the picture's process could not start")
              : WIFSIGNALED(status)
                  ? "the picture's process died of signal " + std::to_string(WTERMSIG(status))
                  : "the picture's process ended with " + std::to_string(WEXITSTATUS(status));
    return std::nullopt;
}

} // namespace

PictureRun runPicture(const PictureCase& look, const fs::path& output) {
    PictureRun run;
    const fs::path data = output / (look.name + "-data");
    run.screenshot = output / (look.name + "-full.png");
    run.commandLine = commandLine(baseOptions(look, data));
    fs::remove(run.screenshot);

    const auto found = inOwnProcess(
        [&] {
            app::Options headless = baseOptions(look, data);
            headless.headless = true;
            headless.seconds = look.limit;
            PictureDriver finder(look.script, std::nullopt, false);
            return play(look, headless, finder);
        },
        run.failure);
    if (!found) return run;
    run.headlessStarted = found->started;
    run.headlessExit = found->exitCode;
    if (!found->hasPicture) return run;
    run.momentAt = found->momentAt;
    run.pictureAt = found->pictureAt;

    const auto drawn = inOwnProcess(
        [&] {
            app::Options windowed = baseOptions(look, data);
            windowed.fullscreen = false;
            windowed.screenshot = run.screenshot.string();
            windowed.screenshotAt = *run.pictureAt;
            PictureDriver drawer(look.script, run.pictureAt, look.weighTint);
            return play(look, windowed, drawer);
        },
        run.failure);
    // Left as the runs found it, so that the command line printed plays the same game again.
    prepareData(look, data);
    if (!drawn) return run;
    run.windowedStarted = drawn->started;
    run.windowedExit = drawn->exitCode;
    if (drawn->hasMoment) run.windowedMomentAt = drawn->momentAt;
    run.tint = drawn->tint;
    return run;
}

} // namespace ob::test

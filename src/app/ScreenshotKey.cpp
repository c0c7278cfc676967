/*
 * Saves a screenshot across several frames. frameDrawn reads the screen into pixels_ on request,
 * and later frames encode a slice each until finish commits the file and logs the outcome. The
 * stream refers to pixels_ and file_, so neither may be replaced while it exists. complete does
 * the remaining encoding at once, without waiting for frames.
 */
#include "app/ScreenshotKey.h"

#include "app/PngStream.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/prefs/PicturesFolder.h"

#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

namespace ob::app {

namespace {
// Encoding time a frame gives the screenshot: small beside a 60 Hz frame.
constexpr std::chrono::microseconds kFrameBudget{2000};
} // namespace

ScreenshotKey::ScreenshotKey(std::filesystem::path fallback) : fallback_(std::move(fallback)) {}

ScreenshotKey::~ScreenshotKey() = default;

std::filesystem::path ScreenshotKey::freeName(const std::filesystem::path& folder, std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    // On a zero result strftime leaves the buffer's contents undefined, so it is emptied.
    if (std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local) == 0) stamp[0] = '\0';
    const std::string stem = std::string("orbital-bloom-") + stamp;
    std::filesystem::path name = folder / (stem + ".png");
    std::error_code error;
    // A second picture within the same second gets "-2". An error from exists counts as free, and
    // the search gives up at "-999", returning that name even if it is taken.
    for (int n = 2; std::filesystem::exists(name, error) && n < 1000; ++n)
        name = folder / (stem + "-" + std::to_string(n) + ".png");
    return name;
}

void ScreenshotKey::frameDrawn(RenderSystem& render) {
    if (stream_) {
        if (stream_->step(kFrameBudget)) finish();
    } else if (requested_) {
        start(render);
    }
    // Cleared in either case, so a request made while a picture is still being encoded is dropped
    // rather than queued.
    requested_ = false;
}

void ScreenshotKey::complete() {
    if (!stream_) return;
    while (!stream_->step(std::chrono::seconds(1))) {
    }
    finish();
}

void ScreenshotKey::start(RenderSystem& render) {
    int width = 0, height = 0;
    std::string problem;
    std::filesystem::path folder = PicturesFolder::find().value_or(fallback_);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path name = freeName(folder, std::time(nullptr));
    // On failure no stream is made, so the next request starts afresh.
    if (!render.readScreen(width, height, pixels_, problem)) {
        Log::error("Screenshot \"" + name.string() + "\" not saved: " + problem + ".");
        return;
    }
    file_ = std::make_unique<AtomicFile>(name);
    stream_ = std::make_unique<PngStream>(pixels_, width, height, *file_);
}

void ScreenshotKey::finish() {
    const std::string name = file_->target().string();
    if (file_->commit())
        Log::info("Screenshot saved to \"" + name + "\".");
    else
        Log::error("Screenshot \"" + name + "\" not saved: " + file_->error() + ".");
    // The stream goes first because it holds a reference to the file.
    stream_.reset();
    file_.reset();
}

} // namespace ob::app

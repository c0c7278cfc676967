// The screenshot key of the windowed game (F12): the frame is read when the key is pressed and
// written as a PNG named by the date and time into the user's pictures folder (the data folder
// when there is none), a few rows per frame so that play goes on smoothly; an info line says
// where it went, an error line why it did not.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ob {
class AtomicFile;
class RenderSystem;
} // namespace ob

namespace ob::app {

class PngStream;

class ScreenshotKey {
public:
    // `fallback`: the folder for screenshots when the user has no pictures folder.
    explicit ScreenshotKey(std::filesystem::path fallback);
    ~ScreenshotKey();
    ScreenshotKey(const ScreenshotKey&) = delete;
    ScreenshotKey& operator=(const ScreenshotKey&) = delete;

    // The key went down: the next frame drawn is taken (one at a time).
    void press() { requested_ = true; }
    // After each frame is drawn, before it is shown: takes the frame asked for, or writes the
    // next rows of the one being written.
    void frameDrawn(RenderSystem& render);
    bool busy() const { return stream_ != nullptr; }
    // Writes the rest of a screenshot under way at once: the game is closing.
    void complete();

    // "orbital-bloom-2027-03-28_01-30-00.png" for that local time, in `folder`, with "-2", "-3"...
    // before the extension when that name is taken.
    static std::filesystem::path freeName(const std::filesystem::path& folder, std::time_t time);

private:
    void start(RenderSystem& render);
    void finish();

    std::filesystem::path fallback_;
    bool requested_ = false;
    // Kept from one screenshot to the next: its memory is touched already.
    std::vector<std::uint8_t> pixels_;
    std::unique_ptr<AtomicFile> file_;
    std::unique_ptr<PngStream> stream_;
};

} // namespace ob::app

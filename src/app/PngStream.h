// A PNG encoded a few rows at a time, so that a screenshot taken during play is written over
// several frames instead of stalling one: zlib's deflate runs on as many rows as a frame's budget
// allows, and every finished chunk goes straight to the file.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace ob {
class AtomicFile;
}

namespace ob::app {

class PngStream {
public:
    // `rgba`: rows from the bottom, as GL reads them, written as an opaque 8-bit RGB picture
    // (top row first). Both must outlive the stream.
    PngStream(const std::vector<std::uint8_t>& rgba, int width, int height, AtomicFile& file);
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Encodes rows until `budget` has passed (at least one row); true once the whole picture
    // has gone to the file (or the file failed).
    bool step(std::chrono::microseconds budget);
    bool done() const { return done_; }

private:
    struct Deflate;

    void writeChunk(const char type[4], const std::uint8_t* data, std::size_t size);
    void deflateRow(int row);
    void drain(bool finish);

    const std::vector<std::uint8_t>& rgba_;
    int width_;
    int height_;
    AtomicFile& file_;
    std::unique_ptr<Deflate> deflate_;
    std::vector<std::uint8_t> row_;
    std::vector<std::uint8_t> out_;
    int nextRow_ = 0;
    bool done_ = false;
};

} // namespace ob::app

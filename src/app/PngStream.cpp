/*
 * Writes a PNG piecemeal: the constructor sends the signature and header, then step filters rows
 * and feeds them to zlib. Compressed bytes gather in out_ and leave as an IDAT chunk when it is
 * full. The place reached is kept in nextRow_ and the zlib state, so work can pause after a row
 * and resume in the next call. After the last row, step flushes zlib and closes the picture.
 */
#include "app/PngStream.h"

#include "engine/core/AtomicFile.h"

#include <array>
#include <cstring>
#include <zlib.h>

namespace ob::app {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// Fast deflate: a screenshot of a game compresses nearly as well at level 3 as at 9, in a third
// of the time.
constexpr int kLevel = 3;
constexpr std::uint8_t kFilterSub = 1;

// PNG stores its numbers high byte first: 1280 becomes 0, 0, 5, 0.
void putBigEndian(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

} // namespace

// open records that deflateInit succeeded, which deflateEnd in the destructor depends on.
struct PngStream::Deflate {
    z_stream stream{};
    bool open = false;
};

PngStream::PngStream(const std::vector<std::uint8_t>& rgba, int width, int height, AtomicFile& file)
    : rgba_(rgba), width_(width), height_(height), file_(file), deflate_(std::make_unique<Deflate>()) {
    // One filter byte and three colour bytes per pixel: a 1280 pixel row takes 3841 bytes.
    row_.resize(1 + static_cast<std::size_t>(width) * 3);
    out_.resize(kChunkBytes);
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file_.write(kSignature, sizeof kSignature);
    std::array<std::uint8_t, 13> header{};
    putBigEndian(&header[0], static_cast<std::uint32_t>(width));
    putBigEndian(&header[4], static_cast<std::uint32_t>(height));
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    writeChunk("IHDR", header.data(), header.size());
    deflate_->open = deflateInit(&deflate_->stream, kLevel) == Z_OK;
    deflate_->stream.next_out = out_.data();
    deflate_->stream.avail_out = static_cast<uInt>(out_.size());
}

PngStream::~PngStream() {
    if (deflate_->open) deflateEnd(&deflate_->stream);
}

void PngStream::writeChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    putBigEndian(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    crc = crc32(crc, data, static_cast<uInt>(size));
    std::uint8_t tail[4];
    putBigEndian(tail, static_cast<std::uint32_t>(crc));
    file_.write(head, sizeof head);
    file_.write(data, size);
    file_.write(tail, sizeof tail);
}

// Sends what deflate produced once its buffer is full (or everything, at the end).
void PngStream::drain(bool finish) {
    z_stream& z = deflate_->stream;
    const std::size_t produced = out_.size() - z.avail_out;
    // A partly filled buffer waits for more rows unless this is the end, and an empty one never
    // makes a chunk.
    if (produced == 0 || (!finish && z.avail_out > 0)) return;
    writeChunk("IDAT", out_.data(), produced);
    z.next_out = out_.data();
    z.avail_out = static_cast<uInt>(out_.size());
}

// Row 0 is the top of the picture but the last in memory: at height 720 it is read from memory row
// 719.
void PngStream::deflateRow(int row) {
    // Each byte less its left neighbour's: smooth colour runs become small numbers.
    const std::uint8_t* pixels =
        rgba_.data() + static_cast<std::size_t>(height_ - 1 - row) * static_cast<std::size_t>(width_) * 4;
    row_[0] = kFilterSub;
    std::uint8_t left[3] = {0, 0, 0};
    for (int x = 0; x < width_; ++x)
        for (int c = 0; c < 3; ++c) {
            const std::uint8_t value = pixels[x * 4 + c];
            // The difference wraps modulo 256: the values 100, 103, 101 are stored as 100, 3, 254.
            // Alpha is never read.
            row_[1 + static_cast<std::size_t>(x) * 3 + static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(value - left[c]);
            left[c] = value;
        }
    z_stream& z = deflate_->stream;
    z.next_in = row_.data();
    z.avail_in = static_cast<uInt>(row_.size());
    // One row can fill the output buffer midway; draining after each call makes room for the rest
    // of it.
    while (z.avail_in > 0 && deflate(&z, Z_NO_FLUSH) == Z_OK)
        drain(false);
}

bool PngStream::step(std::chrono::microseconds budget) {
    if (done_) return true;
    // A failure also ends the stream, so callers looping on step come to a stop.
    if (!deflate_->open || file_.failed()) return done_ = true;
    const auto until = std::chrono::steady_clock::now() + budget;
    do {
        deflateRow(nextRow_++);
    } while (nextRow_ < height_ && std::chrono::steady_clock::now() < until);
    if (nextRow_ < height_) return false;
    z_stream& z = deflate_->stream;
    int result = Z_OK;
    // Z_OK means that zlib has more to deliver; the last, usually partial, buffer is sent after
    // the loop.
    while ((result = deflate(&z, Z_FINISH)) == Z_OK)
        drain(true);
    drain(true);
    writeChunk("IEND", nullptr, 0);
    return done_ = true;
}

} // namespace ob::app

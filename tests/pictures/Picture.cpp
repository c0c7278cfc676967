/*
 * Holds pictures as packed RGB bytes, reads them through stb_image and writes PNG itself on top of
 * zlib. Saving filters the rows, compresses them as one block and wraps the result in checksummed
 * chunks. The shrinking, rounding and difference steps return new pictures and leave their source
 * as it was. Comparing and drawing a difference both judge a pixel by its worst channel, so with
 * the same tolerance the marked pixels are the counted ones.
 */
#include "pictures/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stb_image.h>
#include <zlib.h>

namespace ob::test {

namespace {

// Shifts rather than copying memory, so the order is the same on every machine: 0x01020304 is
// stored as 1, 2, 3, 4.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Taking the type as an array of five chars holds callers to four letters and the terminator,
// which is not written.
void writeChunk(std::ofstream& out, const char (&type)[5], const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> chunk;
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The checksum covers the type and the body but not the length, hence the four bytes skipped.
    // The length, in turn, counts the body alone.
    const uLong crc = crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    putBigEndian(chunk, static_cast<std::uint32_t>(crc));
    out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
}

// Picks whichever of left, above and above-left is nearest to a + b - c: 100, 50 and 60 give 90,
// so left wins. Ties must go to left, then above, because a PNG reader repeats the same choice to
// undo the filter.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

Picture Picture::fromBottomUpRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The rows are flipped here: in a picture three rows high, row 0 comes from row 2 of
            // the buffer. The buffer must hold width x height x 4 bytes.
            const std::size_t from =
                (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) *
                4;
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), 3, picture.at(x, y));
        }
    return picture;
}

std::optional<Picture> Picture::load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 3 makes stb_image convert whatever the file holds to RGB, so the copy below always
    // finds rgb_.size() bytes. `channels` receives the file's own count and is not needed.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    if (!pixels) return std::nullopt;
    Picture picture(width, height);
    std::copy_n(pixels, picture.rgb_.size(), picture.rgb_.begin());
    stbi_image_free(pixels);
    return picture;
}

bool Picture::save(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> rows = filteredRows();
    // compressBound() gives the worst case. compress2() then replaces packedSize with the length
    // really used, to which the buffer is cut before it is written.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(width_));
    putBigEndian(header, static_cast<std::uint32_t>(height_));
    // 8 bits a channel, RGB, deflate, adaptive filters, not interlaced.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::ofstream out(file, std::ios::binary);
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(signature), sizeof signature);
    writeChunk(out, "IHDR", header);
    writeChunk(out, "IDAT", packed);
    writeChunk(out, "IEND", {});
    // A file that could not be opened leaves the stream failed through all the writes, so one test
    // at the end reports it.
    return static_cast<bool>(out);
}

// PNG's filters: each row is stored as its difference from the pixel to the left (1), above (2)
// or the Paeth predictor of the three (4), whichever sums smallest, as PNG encoders do.
std::vector<std::uint8_t> Picture::filteredRows() const {
    const std::size_t stride = static_cast<std::size_t>(width_) * 3;
    std::vector<std::uint8_t> rows;
    rows.reserve((stride + 1) * static_cast<std::size_t>(height_));
    std::vector<std::uint8_t> candidate(stride), best(stride);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* row = at(0, y);
        const std::uint8_t* up = y > 0 ? at(0, y - 1) : nullptr;
        long bestCost = -1;
        std::uint8_t bestFilter = 0;
        for (const std::uint8_t filter : {1, 2, 4}) {
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Neighbours outside the picture count as 0, as PNG lays down: the left ones for
                // the first pixel of a row, the upper ones for the first row.
                const int a = i >= 3 ? row[i - 3] : 0, b = up ? up[i] : 0, c = up && i >= 3 ? up[i - 3] : 0;
                const int predicted = filter == 1 ? a : filter == 2 ? b : paeth(a, b, c);
                // The difference wraps at 256: 5 - 250 is stored as 11, and a reader gets 5 back
                // from 250 + 11.
                candidate[i] = static_cast<std::uint8_t>(row[i] - predicted);
                // Read as a signed byte, 255 costs 1, not 255, since it stands for a step of -1.
                cost += std::abs(static_cast<std::int8_t>(candidate[i]));
            }
            // A cost of -1 means that no filter has been tried yet. On a tie the earlier filter
            // stays.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                bestFilter = filter;
                // Swapping saves a copy; what is left in `candidate` is fully overwritten by the
                // next filter.
                best.swap(candidate);
            }
        }
        // Each row starts with the number of its filter, which is the extra byte in the reserved
        // size.
        rows.push_back(bestFilter);
        rows.insert(rows.end(), best.begin(), best.end());
    }
    return rows;
}

Picture Picture::shrunk(int factor) const {
    Picture small(width_ / factor, height_ / factor);
    const int area = factor * factor;
    for (int y = 0; y < small.height_; ++y)
        for (int x = 0; x < small.width_; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += at(x * factor + dx, y * factor + dy)[c];
                // Half the area is added to round to nearest: four values summing to 10 give 3,
                // where plain division gives 2.
                small.at(x, y)[c] = static_cast<std::uint8_t>((sum + area / 2) / area);
            }
    return small;
}

Picture Picture::rounded(int step) const {
    Picture result = *this;
    // With a step of 8, 13 becomes 16 and 11 becomes 8. 252 would become 256, which without the
    // limit would wrap to 0 in a byte.
    for (std::uint8_t& value : result.rgb_)
        value = static_cast<std::uint8_t>(std::min(255, (value + step / 2) / step * step));
    return result;
}

PictureDifference Picture::compare(const Picture& other, int channelTolerance) const {
    PictureDifference result;
    // A size mismatch is reported through `share` and `largest` alone; `differing` stays 0.
    if (width_ != other.width_ || height_ != other.height_) {
        result.share = 1;
        result.largest = 255;
        return result;
    }
    for (std::size_t i = 0; i < rgb_.size(); i += 3) {
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c)
            largest = std::max(largest, std::abs(rgb_[i + c] - other.rgb_[i + c]));
        result.largest = std::max(result.largest, largest);
        if (largest > channelTolerance) ++result.differing;
    }
    result.share = static_cast<double>(result.differing) / static_cast<double>(width_ * height_);
    return result;
}

Picture Picture::difference(const Picture& other, int channelTolerance, int gain) const {
    Picture diff(width_, height_);
    // Pictures of unequal size give an all-black result, so compare() is the one that tells them
    // from equal ones.
    if (width_ != other.width_ || height_ != other.height_) return diff;
    for (std::size_t i = 0; i < rgb_.size(); i += 3) {
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(rgb_[i + c] - other.rgb_[i + c]);
            largest = std::max(largest, d);
            diff.rgb_[i + c] = static_cast<std::uint8_t>(std::min(255, d * gain));
        }
        // The marker replaces the amplified colours, which therefore remain only on pixels within
        // the tolerance.
        if (largest > channelTolerance) {
            diff.rgb_[i] = 255;
            diff.rgb_[i + 1] = 0;
            diff.rgb_[i + 2] = 255;
        }
    }
    return diff;
}

} // namespace ob::test

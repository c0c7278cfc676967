/*
 * Solves the red layer's blend for its opacity, once from the rise in red and once from the fall
 * in green and blue, and sums up each set of answers by its median. The two sets are filtered
 * apart, so a pixel may count in one and not in the other.
 */
#include "pictures/OverlayOpacity.h"

#include "pictures/Picture.h"

#include <algorithm>
#include <vector>

namespace ob::test {

namespace {

// Below this headroom (or this much colour) one step of 255 is more than 1/64 of the answer.
constexpr int kLeastSpan = 64;

// Reorders the caller's values. An even count gives the upper of the two middle ones: 1, 2, 3, 4
// gives 3.
double median(std::vector<double>& values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

OverlayOpacity measureOverlayOpacity(const Picture& with, const Picture& without, double limit) {
    OverlayOpacity result;
    // Pictures of unequal size give the default result, recognisable by `pixels` being 0.
    if (with.width() != without.width() || with.height() != without.height()) return result;
    std::vector<double> fromRed, fromOthers;
    long above = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const std::uint8_t* tinted = with.at(x, y);
            const std::uint8_t* plain = without.at(x, y);
            if (255 - plain[0] >= kLeastSpan) {
                // Red going from 55 to 105 has used 50 of its 200 headroom: opacity 0.25.
                const double a = static_cast<double>(tinted[0] - plain[0]) / (255 - plain[0]);
                fromRed.push_back(a);
                above += a > limit;
            }
            for (int c = 1; c < 3; ++c)
                if (plain[c] >= kLeastSpan)
                    fromOthers.push_back(1 - static_cast<double>(tinted[c]) / plain[c]);
        }
    result.pixels = static_cast<long>(fromRed.size());
    result.shareAboveLimit =
        fromRed.empty() ? 0 : static_cast<double>(above) / static_cast<double>(fromRed.size());
    result.fromRed = median(fromRed);
    result.fromGreenAndBlue = median(fromOthers);
    return result;
}

} // namespace ob::test

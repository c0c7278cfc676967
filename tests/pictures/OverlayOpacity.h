// How opaque a full-screen red layer looks on the screen, judged from the same frame drawn with
// and without it: over a scene colour c, red at opacity a gives c + a (255 - c) in red and
// (1 - a) c in green and blue.
#pragma once

namespace ob::test {

class Picture;

struct OverlayOpacity {
    // The median opacity over the pixels, from how far red rose toward full and from how far
    // green and blue fell toward none (pixels where either says little are left out).
    double fromRed = 0;
    double fromGreenAndBlue = 0;
    // The share of the judged pixels whose red rose as if the layer were more opaque than
    // `limit` (see measure).
    double shareAboveLimit = 0;
    long pixels = 0;
};

OverlayOpacity measureOverlayOpacity(const Picture& with, const Picture& without, double limit);

} // namespace ob::test

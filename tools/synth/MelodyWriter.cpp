// Writes lead melodies in the shape of a classic eight-bar period (idea, answer, idea, close).
#include "MelodyWriter.h"

#include "RandomSource.h"
#include "Scale.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace ob::synth {

namespace {

// One beat of rhythm as onsets on its four sixteenths.
struct Cell {
    // Exactly four characters, one per sixteenth: 'x' starts a note and anything else is silent.
    // barRhythm reads positions 0 to 3 without checking the length.
    std::string_view onsets;
    // Relative weight at density 0; `busy` is the weight at density 1, and pickCell blends the two
    // linearly in between.
    float calm;
    float busy;
};

constexpr Cell Cells[] = {
    {"x...", 0.40f, 0.14f}, {"x.x.", 0.22f, 0.28f}, {"....", 0.14f, 0.04f}, {"..x.", 0.10f, 0.10f},
    {"x..x", 0.10f, 0.18f}, {"x.xx", 0.02f, 0.14f}, {"xxx.", 0.02f, 0.08f}, {".xx.", 0.0f, 0.04f},
};

std::string_view pickCell(RandomSource& random, float density) {
    // Weighted draw: r starts somewhere in 0..total and the first cell to bring it to zero or
    // below wins. At density 0.5 the first two cells weigh 0.27 and 0.25, so r = 0.4 falls to
    // 0.13, then to -0.12, and "x.x." is chosen.
    float total = 0.0f;
    for (const Cell& c : Cells)
        total += c.calm + (c.busy - c.calm) * density;
    float r = random.uniform() * total;
    for (const Cell& c : Cells) {
        r -= c.calm + (c.busy - c.calm) * density;
        if (r <= 0.0f) return c.onsets;
    }
    // Catches the case where rounding leaves r a hair above zero after the last subtraction.
    return Cells[0].onsets;
}

// Onsets of one bar, as sixteenths 0..15. The first beat always speaks, so phrases are felt.
std::vector<int> barRhythm(RandomSource& random, float density) {
    std::vector<int> onsets;
    for (int beat = 0; beat < 4; ++beat) {
        std::string_view cell = beat == 0 ? (random.chance(0.5f) ? "x..." : pickCell(random, density))
                                          : pickCell(random, density);
        // "....", "..x." and ".xx." would leave the bar's first sixteenth empty, so a cell that
        // starts on it takes their place.
        if (beat == 0 && cell[0] != 'x') cell = "x.x.";
        for (int s = 0; s < 4; ++s)
            if (cell[static_cast<std::size_t>(s)] == 'x') onsets.push_back(beat * 4 + s);
    }
    return onsets;
}

// The close of a half: a few notes, then one long one.
std::vector<int> cadenceRhythm(RandomSource& random, float density) {
    // The density test comes first, so a calm style uses up no random number here; crossing 0.55
    // therefore shifts the later draws as well.
    if (density > 0.55f && random.chance(0.6f)) return {0, 2, 4, 8};
    if (random.chance(0.5f)) return {0, 4, 8};
    return {0, 6};
}

// The chord tone closest to `from`, searching first in `direction`; `avoid` (when in range) is
// skipped so a cadence moves instead of repeating its last note.
int nearestChordTone(int from, int chordRoot, int size, int direction, int lowest, int highest,
                     int avoid = 1 << 20) {
    // Widens the search one degree at a time, up to six either side. If nothing fits, `from` comes
    // back unchanged and may lie outside the range, so write() checks the range of each degree
    // afterwards.
    for (int distance = 0; distance < 7; ++distance) {
        const int first = from + (direction >= 0 ? distance : -distance);
        const int second = from - (direction >= 0 ? distance : -distance);
        for (int candidate : {first, second})
            if (candidate >= lowest && candidate <= highest && candidate != avoid &&
                Scale::isChordTone(candidate, chordRoot, size))
                return candidate;
    }
    return from;
}

} // namespace

MelodyWriter::MelodyWriter(const MelodyStyle& style, std::uint64_t seed) : style_(style), seed_(seed) {}

std::vector<MelodyNote> MelodyWriter::write(const std::vector<int>& chords) const {
    // A fresh generator per call means the same style, seed and chords give the same phrase again.
    RandomSource random(seed_);
    const int bars = std::max<int>(8, static_cast<int>(chords.size()));
    auto chordAt = [&](int bar) {
        return chords.empty() ? 0 : chords[static_cast<std::size_t>(bar) % chords.size()];
    };

    // Rhythm: idea (bars 1-2), answer (3-4), idea (5-6), close (7-8); longer phrases repeat it.
    const std::vector<int> idea1 = barRhythm(random, style_.density);
    // The order of these calls is part of the result: they share one generator, so swapping two of
    // them changes the melody.
    const std::vector<int> idea2 = barRhythm(random, style_.density);
    const std::vector<int> answer = barRhythm(random, style_.density);
    const std::vector<int> halfClose = cadenceRhythm(random, style_.density);
    // Halving the density rules out the four-note cadence unless the style's density exceeds 1.1.
    const std::vector<int> fullClose = cadenceRhythm(random, style_.density * 0.5f);
    std::vector<std::vector<int>> rhythm;
    for (int bar = 0; bar < bars; ++bar) {
        switch (bar % 8) {
        case 0:
        case 4:
            rhythm.push_back(idea1);
            break;
        case 1:
        case 5:
            rhythm.push_back(idea2);
            break;
        case 2:
            rhythm.push_back(answer);
            break;
        case 6:
            rhythm.push_back(random.chance(0.5f) ? answer : idea1);
            break;
        case 3:
            rhythm.push_back(halfClose);
            break;
        default:
            rhythm.push_back(fullClose);
            break;
        }
    }

    std::vector<MelodyNote> notes;
    int previous = nearestChordTone(2, chordAt(0), 3, 1, style_.lowest, style_.highest);
    int direction = 1;
    std::vector<int> ideaDegrees; // the pitches of bars 1-2, replayed in bars 5-6
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = chordAt(bar);
        const bool replay = (bar % 8 == 4 || bar % 8 == 5) && !ideaDegrees.empty();
        // The first bar stored one degree for each onset of idea1, so the second bar's pitches
        // begin right after them: with five onsets, at index 5.
        std::size_t replayIndex = bar % 8 == 4 ? 0 : idea1.size();
        for (std::size_t n = 0; n < rhythm[static_cast<std::size_t>(bar)].size(); ++n) {
            const int step = rhythm[static_cast<std::size_t>(bar)][n];
            const bool strong = step % 8 == 0;
            const bool lastOfHalf = (bar % 4 == 3) && n + 1 == rhythm[static_cast<std::size_t>(bar)].size();
            int degree = previous;
            if (replay && replayIndex < ideaDegrees.size()) {
                degree = ideaDegrees[replayIndex++];
                // The chord may differ from the one under the original idea, so strong notes move
                // to a chord tone while weak ones keep their pitch.
                if (strong && !Scale::isChordTone(degree, chord, 3))
                    degree = nearestChordTone(degree, chord, 3, 1, style_.lowest, style_.highest);
            } else if (lastOfHalf) {
                // The first half rests on the chord's third or fifth; the second comes home.
                if (bar % 8 == 7) {
                    degree = nearestChordTone(previous, chord, 1, -1, style_.lowest, style_.highest);
                    // Over the key's own chord the line ends on the nearer root: from 5, degree 7
                    // is two away and 0 is five, so 7; from 3 it is 0.
                    if (chord == 0)
                        degree = (std::abs(previous - 7) < std::abs(previous) && style_.highest >= 7) ? 7 : 0;
                } else {
                    degree = nearestChordTone(previous + direction, chord, 3, direction, style_.lowest,
                                              style_.highest, previous);
                }
            } else if (strong) {
                degree = nearestChordTone(previous + direction, chord, 3, direction, style_.lowest,
                                          style_.highest);
            } else {
                if (random.chance(0.3f)) direction = -direction;
                int move = random.chance(style_.leapiness) ? 2 : 1;
                if (random.chance(0.12f)) move = 0;
                degree = previous + direction * move;
            }
            // Bounces to one degree inside the edge and turns the line round: with a top of 7, a 9
            // becomes 6 heading down. `highest` must be above `lowest`, or the two corrections
            // work against each other.
            if (degree > style_.highest) {
                degree = style_.highest - 1;
                direction = -1;
            }
            if (degree < style_.lowest) {
                degree = style_.lowest + 1;
                direction = 1;
            }
            // Stored after the range correction, so the replay repeats the pitch that was really
            // used.
            if (bar % 8 < 2) ideaDegrees.push_back(degree);
            previous = degree;

            const auto& row = rhythm[static_cast<std::size_t>(bar)];
            // A bar's last note stops at the bar line, step 16, so notes do not run into the next
            // bar.
            const int next = n + 1 < row.size() ? row[n + 1] : 16;
            int length = std::min(next - step, 8);
            if (n + 1 == row.size() && bar % 4 == 3) length = 16 - step; // let the close ring
            const float accent = strong ? 1.0f : (step % 4 == 0 ? 0.85f : 0.72f);
            notes.push_back({bar * 16 + step, std::max(1, length), degree, accent});
        }
    }
    return notes;
}

} // namespace ob::synth

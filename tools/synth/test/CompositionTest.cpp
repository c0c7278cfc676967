// Musical promises: notes come from the key, melodies sit on their chords, songs and sound
// effects come out clean, in range and loopable where they must loop.
#include "AudioBuffer.h"
#include "Mastering.h"
#include "MelodyWriter.h"
#include "Scale.h"
#include "SongPlan.h"
#include "SongRenderer.h"
#include "SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace ob::synth {
namespace {

TEST(ScaleTest, DegreesMapToTheModeInEveryOctave) {
    const Scale dorian(50, Mode::Dorian); // D dorian: D E F G A B C
    const int expected[] = {38, 40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57, 59, 60, 62};
    for (int degree = -7; degree <= 7; ++degree)
        EXPECT_EQ(dorian.note(degree), expected[degree + 7]) << degree;
    for (Mode mode : {Mode::Ionian, Mode::Phrygian, Mode::Lydian, Mode::HarmonicMinor}) {
        const Scale scale(57, mode);
        for (int degree = -15; degree <= 15; ++degree) {
            ASSERT_EQ(scale.degreeNear(scale.note(degree)), degree);
            ASSERT_LT(scale.note(degree), scale.note(degree + 1));
        }
    }
    EXPECT_TRUE(Scale::isChordTone(-3, 4, 3)); // the chord's root an octave down
    EXPECT_FALSE(Scale::isChordTone(5, 0, 3));
    EXPECT_TRUE(Scale::isChordTone(6, 0, 4));
    EXPECT_FALSE(Scale::isChordTone(6, 0, 3));
}

// Over many seeds and densities: strong beats land on chord tones, the line stays in range,
// notes never overlap, the last note of each half rings to the bar's end, and bars 5-6 repeat
// bars 1-2 so the idea is recognisable.
TEST(MelodyWriterTest, MelodiesFollowTheirChordsAndShape) {
    const std::vector<int> chords = {0, 5, 2, 6};
    for (float density : {0.1f, 0.5f, 0.9f}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const MelodyStyle style{density, -3, 7, 0.3f};
            const auto notes = MelodyWriter(style, seed).write(chords);
            ASSERT_FALSE(notes.empty());
            int end = 0;
            std::vector<MelodyNote> first;
            std::vector<MelodyNote> replay;
            for (const MelodyNote& n : notes) {
                ASSERT_GE(n.step, end) << "seed " << seed;
                end = n.step + n.steps;
                ASSERT_GE(n.degree, style.lowest);
                ASSERT_LE(n.degree, style.highest);
                const int bar = n.step / 16;
                if (n.step % 8 == 0) {
                    ASSERT_TRUE(Scale::isChordTone(n.degree, chords[static_cast<std::size_t>(bar % 4)], 3))
                        << "seed " << seed << " step " << n.step;
                }
                if (bar < 2) first.push_back(n);
                if (bar == 4 || bar == 5) replay.push_back(n);
            }
            EXPECT_EQ(end, 8 * 16);
            ASSERT_EQ(first.size(), replay.size());
            for (std::size_t i = 0; i < first.size(); ++i) {
                EXPECT_EQ(first[i].step + 64, replay[i].step);
                EXPECT_EQ(first[i].degree, replay[i].degree);
            }
        }
    }
}

SongPlan shortSong() {
    SongPlan plan;
    plan.title = "Test";
    plan.tempo = 150.0f;
    plan.progressions = {{0, 3}};
    plan.drums = {{.kick = "x...x...x...x...", .snare = "....x.......x...", .closedHat = "x.x.x.x.x.x.x.x."}};
    plan.tailSeconds = 1.0f;
    plan.sections = {{.bars = 2,
                      .layers = Layer::AllDrums | Layer::Bass | Layer::Pad | Layer::Arp | Layer::Lead,
                      .crash = true,
                      .fill = FillKind::Toms,
                      .riserBars = 1}};
    return plan;
}

TEST(SongRendererTest, MasteredSongIsCleanStereoOfTheRightLength) {
    const SongPlan plan = shortSong();
    SongRenderer renderer(plan);
    const AudioBuffer song = renderer.render();
    EXPECT_EQ(song.channels(), 2);
    EXPECT_NEAR(song.seconds(), 2 * renderer.barSeconds() + plan.tailSeconds, 0.01);
    for (int c = 0; c < 2; ++c)
        for (float s : song.channel(c))
            ASSERT_TRUE(std::isfinite(s));
    EXPECT_LE(Mastering::peak(song), 0.8f);
    EXPECT_GT(Mastering::rms(song), 0.03f);
    EXPECT_LT(std::abs(song.channel(0).front()), 1e-3f);
    EXPECT_LT(std::abs(song.channel(0).back()), 1e-3f);
}

// Every effect: finite, under the ceiling, silent at both edges (so it cannot click on start
// or stop), and the one that loops joins up without a step.
TEST(SoundLibraryTest, EverySoundIsCleanAndTheBeamLoops) {
    std::set<std::string_view> names;
    for (const SoundEffect& effect : SoundLibrary::all()) {
        EXPECT_TRUE(names.insert(effect.name).second) << effect.name << " twice";
        const AudioBuffer sound = effect.render();
        const auto& s = sound.channel(0);
        ASSERT_FALSE(s.empty()) << effect.name;
        for (float v : s)
            ASSERT_TRUE(std::isfinite(v)) << effect.name;
        EXPECT_LE(Mastering::peak(sound), 0.8f + 1e-4f) << effect.name;
        EXPECT_GT(Mastering::peak(sound), 0.3f) << effect.name;
        double typicalStep = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i)
            typicalStep += std::abs(s[i] - s[i - 1]);
        typicalStep /= static_cast<double>(s.size());
        if (effect.name == "laser_beam") {
            EXPECT_LT(std::abs(s.back() - s.front()), 3.0 * typicalStep);
            EXPECT_NEAR(sound.seconds(), 2.0, 0.01);
        } else {
            EXPECT_LT(std::abs(s.front()), 0.01f) << effect.name;
            EXPECT_LT(std::abs(s.back()), 0.01f) << effect.name;
        }
    }
    EXPECT_EQ(SoundLibrary::find("no_such_sound"), nullptr);
}

// The build asks for sounds by the names in its own list; a sound missing there would never be
// written, a name missing here would stop the build.
TEST(SoundLibraryTest, TheBuildListNamesEverySound) {
    std::set<std::string_view> built;
    std::string_view list = OB_SOUND_NAMES;
    while (!list.empty()) {
        const std::size_t cut = std::min(list.find(','), list.size());
        built.insert(list.substr(0, cut));
        list.remove_prefix(std::min(cut + 1, list.size()));
    }
    std::set<std::string_view> library;
    for (const SoundEffect& effect : SoundLibrary::all())
        library.insert(effect.name);
    EXPECT_EQ(built, library);
}

} // namespace
} // namespace ob::synth

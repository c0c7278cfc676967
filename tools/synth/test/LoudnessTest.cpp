// The loudness meter against the recommendation's reference points: a 997 Hz tone at full scale
// in one channel reads -3.01 LUFS, gating ignores silence, and the true peak finds what lies
// between samples.
#include "AudioBuffer.h"
#include "LoudnessMeter.h"
#include "Mastering.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace ob::synth {
namespace {

AudioBuffer tone(int channels, double seconds, double hz, float amplitude, double phase = 0) {
    AudioBuffer buffer(channels, static_cast<std::size_t>(seconds * SampleRate));
    for (int c = 0; c < channels; ++c)
        for (std::size_t i = 0; i < buffer.frames(); ++i)
            buffer.channel(c)[i] =
                amplitude * static_cast<float>(std::sin(
                                2 * std::numbers::pi * hz * static_cast<double>(i) / SampleRate + phase));
    return buffer;
}

TEST(LoudnessMeterTest, ReferenceTonesReadTheirLoudness) {
    struct Case {
        int channels;
        float amplitude;
        double lufs;
    };
    const Case cases[] = {{1, 1.0f, -3.01}, {2, 1.0f, 0.0}, {1, 0.1f, -23.01}, {2, 0.1f, -20.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(LoudnessMeter::integrated(tone(c.channels, 3, 997, c.amplitude)), c.lufs, 0.05)
            << c.channels << " channels at " << c.amplitude;
    // The weighting curve: bass counts less, treble about 3.5 dB more than the middle.
    const double middle = LoudnessMeter::integrated(tone(1, 3, 997, 0.5f));
    const double bass = LoudnessMeter::integrated(tone(1, 3, 100, 0.5f)) - middle;
    const double treble = LoudnessMeter::integrated(tone(1, 3, 8000, 0.5f)) - middle;
    EXPECT_LT(bass, -1.0);
    EXPECT_GT(bass, -3.0);
    EXPECT_GT(treble, 3.0);
    EXPECT_LT(treble, 4.5);
}

TEST(LoudnessMeterTest, GatesIgnoreSilenceAndQuietPassages) {
    AudioBuffer buffer = tone(1, 10, 997, 0.1f);
    // Five seconds of silence, and a passage 30 dB down: neither moves the reading.
    for (std::size_t i = 0; i < buffer.frames() / 2; ++i)
        buffer.channel(0)[i] = 0;
    const double loud = LoudnessMeter::integrated(buffer);
    EXPECT_NEAR(loud, -23.01, 0.2) << "blocks across the edge count a little";
    for (std::size_t i = 0; i < SampleRate; ++i)
        buffer.channel(0)[i] = buffer.channel(0)[i + 5 * SampleRate] * 0.03f;
    EXPECT_NEAR(LoudnessMeter::integrated(buffer), loud, 0.1);
    EXPECT_EQ(LoudnessMeter::integrated(AudioBuffer(2, SampleRate)), LoudnessMeter::Silence);
}

TEST(LoudnessMeterTest, AClipShorterThanABlockIsMeasuredOverItsLength) {
    EXPECT_NEAR(LoudnessMeter::integrated(tone(1, 0.2, 997, 0.1f)), -23.01, 0.2);
}

TEST(LoudnessMeterTest, TruePeakFindsTheCrestBetweenSamples) {
    // A quarter of the sample rate at 45 degrees: every sample sits at 0.707 of the crest.
    const AudioBuffer between = tone(1, 1, SampleRate / 4.0, 1.0f, std::numbers::pi / 4);
    float samplePeak = 0;
    for (float s : between.channel(0))
        samplePeak = std::max(samplePeak, std::abs(s));
    EXPECT_NEAR(samplePeak, 0.7071f, 1e-3f);
    EXPECT_NEAR(LoudnessMeter::truePeak(between), 1.0f, 0.03f);
    EXPECT_NEAR(LoudnessMeter::truePeak(tone(1, 1, 997, 0.5f)), 0.5f, 0.01f);
}

TEST(LoudnessMeterTest, MasteringReachesTheLoudnessWithTheTruePeakUnderTheCeiling) {
    // A quiet hum with sharp clicks on top: reaching -14 LUFS needs far more gain than the clicks
    // leave room for, so the limiter has to take them down.
    AudioBuffer buffer = tone(2, 2, 220, 0.02f);
    for (std::size_t i = 0; i < buffer.frames(); i += SampleRate / 8)
        for (int c = 0; c < 2; ++c)
            buffer.channel(c)[i] = 0.9f;
    for (double target : {-14.0, -20.0}) {
        AudioBuffer mastered = buffer;
        Mastering::masterToLoudness(mastered, target, -2.0);
        EXPECT_NEAR(LoudnessMeter::integrated(mastered), target, 0.3) << target;
        EXPECT_LE(LoudnessMeter::decibels(LoudnessMeter::truePeak(mastered)), -1.95) << target;
    }
    AudioBuffer silence(1, SampleRate);
    Mastering::masterToLoudness(silence, -16, -2);
    EXPECT_EQ(LoudnessMeter::truePeak(silence), 0.0f) << "silence stays silence";
}

} // namespace
} // namespace ob::synth
